#pragma once

#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeStyle.h"

namespace backline {

/// What the anti-aliased shapes of the world share. Lengths are in the object's units.
class ShapeRenderer : public Renderer {
    BACKLINE_TYPE(Renderer);

public:
    backline::Color Color;
    /// At a line's end, a disc's rim or a rectangle's bottom.
    std::optional<backline::Color> GradientTo;
    float BorderWidth = 0;
    backline::Color BorderColor;
    backline::Color GlowColor = backline::Color::Clear();
    float GlowSize = 0;
    /// 0 covers what lies behind, 1 adds light to it.
    float Additive = 0;
    /// Fades all its colours.
    float Alpha = 1;

protected:
    virtual void DrawShape(Painter& painter, ShapeStyle style) = 0;

private:
    void Draw(Painter& painter) final;
};

/// A thick line between two points in space.
class LineShape : public ShapeRenderer {
    BACKLINE_TYPE(ShapeRenderer);

public:
    glm::vec3 From{0};
    glm::vec3 End{1, 0, 0};
    float Thickness = 0.05f;
    bool RoundEnds = true;
    /// The line is a flat ribbon with this normal; without one it turns to the viewer.
    std::optional<glm::vec3> Normal;

protected:
    void DrawShape(Painter& painter, ShapeStyle style) override;
};

/// A line through points of the xy plane, in `Color` alone.
class PolylineShape : public ShapeRenderer {
    BACKLINE_TYPE(ShapeRenderer);

public:
    std::vector<glm::vec2> Points;
    float Thickness = 0.05f;

protected:
    void DrawShape(Painter& painter, ShapeStyle style) override;
};

/// A disc in the xy plane; with a thickness, a ring or an arc in `Color` alone.
class DiscShape : public ShapeRenderer {
    BACKLINE_TYPE(ShapeRenderer);

public:
    float Radius = 0.5f;
    float Thickness = 0;
    /// Degrees, clockwise from the top.
    float ArcStart = 0;
    float ArcSweep = 360;

protected:
    void DrawShape(Painter& painter, ShapeStyle style) override;
};

/// A rounded rectangle in the xy plane.
class RectShape : public ShapeRenderer {
    BACKLINE_TYPE(ShapeRenderer);

public:
    glm::vec2 Size{1};
    glm::vec2 Pivot{0.5f};
    float Radius = 0;

protected:
    void DrawShape(Painter& painter, ShapeStyle style) override;
};

} // namespace backline
