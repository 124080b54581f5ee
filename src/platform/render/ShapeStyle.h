#pragma once

#include "platform/scene/Color.h"

#include <optional>

namespace backline {

class Sprite;

/// The look of a rounded rectangle. Lengths are in local units; a radius beyond half a side gives a pill or a disc.
struct ShapeStyle {
    Color Fill = Color::White();
    /// The fill runs from `Fill` to this.
    std::optional<Color> GradientTo;
    /// The direction in which the gradient runs, in degrees: 0 downwards, 90 to the right.
    float GradientAngle = 0;
    /// From the middle outwards instead.
    bool RadialGradient = false;
    /// Top left, top right, bottom right, bottom left.
    glm::vec4 Radius{0};
    /// Inside the edge, over the fill.
    float BorderWidth = 0;
    Color BorderColor = Color::White();
    /// A bright colour without an offset makes a glow.
    Color ShadowColor = Color::Clear();
    glm::vec2 ShadowOffset{0};
    /// How far the shadow fades to either side of the edge.
    float ShadowBlur = 0;
    /// Covers the shape, cropped and not stretched, and tinted by the fill.
    const Sprite* Picture = nullptr;
};

} // namespace backline
