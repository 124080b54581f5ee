/*
 * Paints a single shape with its fill, border and shadow as the background of its object, passing
 * the fields on unchanged at each draw.
 */
#include "platform/canvas/graphics/Panel.h"

#include "platform/render/Painter.h"

namespace backline {

BACKLINE_MEMBERS(Panel, Radius, GradientTo, GradientAngle, Radial, Border, BorderColor, ShadowColor, ShadowOffset,
                 ShadowBlur, Blocks);

Panel::Panel() {
    // If the name "panel" gives no colour, the one it already has stays.
    Color = Color::Parse("panel").value_or(Color);
}

void Panel::DrawBackground(Painter& painter) {
    // The whole rectangle is used, not the content rectangle that images and texts use, so padding
    // does not shrink the panel.
    painter.DrawShape(Layout().LocalRect(), {.Fill = Color,
                                             .GradientTo = GradientTo,
                                             .GradientAngle = GradientAngle,
                                             .RadialGradient = Radial,
                                             .Radius = Radius,
                                             .BorderWidth = Border,
                                             .BorderColor = BorderColor,
                                             .ShadowColor = ShadowColor,
                                             .ShadowOffset = ShadowOffset,
                                             .ShadowBlur = ShadowBlur});
}

} // namespace backline
