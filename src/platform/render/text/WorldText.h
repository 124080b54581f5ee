#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/TextTheme.h"

namespace backline {

/// Text in the object's xy plane. Its sizes are those of a canvas, at the scale of sprites.
class WorldText : public Renderer {
    BACKLINE_TYPE(Renderer);

public:
    std::string Text;
    TextTheme Style;
    /// These replace the style's own.
    std::optional<std::string> Font;
    std::optional<float> FontSize;
    std::optional<backline::Color> Color;
    TextAlignment Alignment = TextAlignment::Center;
    /// Centred on the object.
    glm::vec2 Box{1000, 200};
    float Alpha = 1;

protected:
    void Draw(Painter& painter) override;

private:
    TextLayout _layout;
};

} // namespace backline
