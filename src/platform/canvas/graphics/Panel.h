#pragma once

#include "platform/canvas/graphics/Graphic.h"

namespace backline {

/// A rounded rectangle, pill or disc, behind whatever else its object shows.
class Panel : public Graphic {
    BACKLINE_TYPE(Graphic);

public:
    Panel();

    /// One for all corners, or top left, top right, bottom right and bottom left. A large one makes a pill.
    glm::vec4 Radius{24};
    /// The fill runs from `Color` to this: downwards at an angle of 0, to the right at 90, or from the middle.
    std::optional<backline::Color> GradientTo;
    float GradientAngle = 0;
    bool Radial = false;
    float Border = 0;
    backline::Color BorderColor;
    /// A bright one without an offset is a glow.
    backline::Color ShadowColor = backline::Color::Clear();
    glm::vec2 ShadowOffset{0};
    float ShadowBlur = 0;
    /// Off lets touches through to what lies behind.
    bool Blocks = true;

    bool TakesTouches() const override { return Blocks; }
    void DrawBackground(Painter& painter) override;
};

} // namespace backline
