/*
 * Draws a string on an object in the world by merging the object's own settings into its theme
 * style, then handing both to a text layout.
 */
#include "platform/render/text/WorldText.h"

#include "platform/render/Painter.h"
#include "platform/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace backline {

BACKLINE_MEMBERS(WorldText, Text, Style, Font, FontSize, Color, Alignment, Box, Alpha);

void WorldText::Draw(Painter& painter) {
    auto& [style, paint] = Style;
    style.Alignment = Alignment;
    if (Font)
        style.Font = *Font;
    style.Size = FontSize.value_or(style.Size);
    paint.Fill = Color.value_or(paint.Fill);
    _layout.Set(Text, style);

    painter.MultiplyAlpha(Alpha);
    // The layout works in canvas units; this turns a length of PixelsPerUnit into one world unit.
    painter.MultiplyTransform(glm::scale(glm::mat4(1), glm::vec3(1 / SpriteRenderer::PixelsPerUnit)));
    _layout.Draw(painter, Rect::Around(Box), paint);
}

} // namespace backline
