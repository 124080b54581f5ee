/*
 * Turns the settings of the world's shapes into calls to the painter. `ShapeRenderer::Draw` sets
 * the blending and alpha and gathers the shared settings in a `ShapeStyle`. Each `DrawShape` gets
 * its own copy of that, to which it adds its radius or gradient before drawing.
 */
#include "platform/render/Shapes.h"

#include "platform/render/Painter.h"

namespace backline {

BACKLINE_MEMBERS(ShapeRenderer, Color, GradientTo, BorderWidth, BorderColor, GlowColor, GlowSize, Additive, Alpha);
BACKLINE_MEMBERS(LineShape, From, End, Thickness, RoundEnds, Normal);
BACKLINE_MEMBERS(PolylineShape, Points, Thickness);
BACKLINE_MEMBERS(DiscShape, Radius, Thickness, ArcStart, ArcSweep);
BACKLINE_MEMBERS(RectShape, Size, Pivot, Radius);

void ShapeRenderer::Draw(Painter& painter) {
    painter.SetAdditive(Additive);
    painter.MultiplyAlpha(Alpha);
    DrawShape(painter, {.Fill = Color,
                        .GradientTo = GradientTo,
                        .BorderWidth = BorderWidth,
                        .BorderColor = BorderColor,
                        .ShadowColor = GlowColor,
                        .ShadowBlur = GlowSize});
}

void LineShape::DrawShape(Painter& painter, ShapeStyle style) {
    const glm::vec3 normal = Normal ? *Normal : painter.TowardsViewer(From);
    const float length = glm::distance(From, End);
    // A line of no length still needs a direction, so that its round ends can show as a dot.
    const glm::vec3 along = length > 0 ? (End - From) / length : glm::vec3(1, 0, 0);
    const glm::vec3 across = glm::cross(along, normal);
    // The line runs along its normal, so the ribbon has no direction to be wide in.
    if (glm::length(across) < 1e-6f)
        return;
    // Puts the origin at `From`, with x along the line and y across it, so that a plain rectangle
    // will do.
    painter.MultiplyTransform(
        {glm::vec4(along, 0), glm::vec4(glm::normalize(across), 0), glm::vec4(-normal, 0), glm::vec4(From, 1)});

    const float half = Thickness / 2;
    const float cap = RoundEnds ? half : 0;
    style.Radius = glm::vec4(cap);
    style.GradientAngle = 90;
    // Round ends reach half the thickness beyond the points: length 1 and thickness 0.05 give
    // -0.025 to 1.025.
    painter.DrawShape({{-cap, -half}, {length + cap, half}}, style);
}

void PolylineShape::DrawShape(Painter& painter, ShapeStyle style) {
    painter.DrawPolyline(Points, Thickness, style.Fill);
}

void DiscShape::DrawShape(Painter& painter, ShapeStyle style) {
    if (Thickness > 0)
        return painter.DrawArc({0, 0}, Radius, Thickness, style.Fill, ArcStart, ArcSweep);
    style.Radius = glm::vec4(Radius);
    style.RadialGradient = style.GradientTo.has_value();
    painter.DrawShape(Rect::Around(glm::vec2(Radius * 2)), style);
}

void RectShape::DrawShape(Painter& painter, ShapeStyle style) {
    style.Radius = glm::vec4(Radius);
    painter.DrawShape(Rect::Around(Size, Pivot), style);
}

} // namespace backline
