/*
 * Turns rounded rectangles, shadows, polylines and arcs into triangles whose soft edges are vertex
 * colours that fade to zero across about a pixel. DrawShape lays down shadow, fill, edge and
 * border in that order, so that each covers the one before. ShapeBuilder and StrokeBuilder send
 * vertices through Painter and indices straight to its Batcher, and each begins a run of geometry
 * before it adds any vertex. Sizes stay in local units, and PixelAt converts wherever a width is
 * meant in pixels.
 */
#include "platform/render/Painter.h"

#include "platform/render/Sprite.h"
#include "platform/render/gpu/Atlas.h"
#include "platform/render/gpu/Batcher.h"

#include <glm/gtc/constants.hpp>

namespace backline {
namespace {

constexpr int MostSegments = 24;

/// Enough for a quarter circle to stay within a sixth of a pixel of the true curve.
int SegmentsFor(float radiusInPixels) {
    // The negated test also turns NaN away. 0 means a sharp corner, which Outline makes from a
    // single point.
    if (!(radiusInPixels > 0.25f))
        return 0;
    // 16 pixels give ceil(4 * 1.35) = 6 segments. From about 316 pixels on, the cap holds the
    // count at 24.
    return static_cast<int>(std::min<float>(std::ceil(std::sqrt(radiusInPixels) * 1.35f), MostSegments));
}

// 0 points up, (0, 1), and a quarter turn points right, (1, 0).
glm::vec2 Clockwise(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

float Smaller(glm::vec2 pair) {
    return std::min(pair.x, pair.y);
}

} // namespace

/// Builds a rounded rectangle from nested outlines with the same number of points. A band of one pixel between an
/// outline with colour and one without is the anti-aliased edge.
class ShapeBuilder {
public:
    ShapeBuilder(Painter& painter, const Rect& rect, glm::vec4 radii, float reach)
        : _painter(painter), _batcher(*painter._batcher), _center(rect.Center()), _half(glm::abs(rect.Size()) / 2.0f) {
        // Clockwise from the top left; `radii` has the same order, and Outline derives each
        // corner's angles from its index.
        constexpr std::array<glm::vec2, 4> Sides{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
        for (int index = 0; index < 4; ++index) {
            Corner& corner = _corners[index];
            corner.Side = Sides[index];
            // Keeps neighbouring corners from overlapping: a 100 by 40 rectangle with a radius of
            // 30 gets 20.
            corner.Radius = std::clamp(radii[index], 0.0f, Smaller(_half));
            // Taken at each corner, because in perspective a pixel spans different lengths across
            // the shape.
            corner.Pixel = painter.PixelAt(_center + corner.Side * _half);
            // `reach` allows for outlines that grow beyond the edge. It can also give a square
            // corner segments, so that a blurred shadow rounds off there.
            corner.Segments = SegmentsFor((corner.Radius + reach) / Smaller(corner.Pixel));
            _points += corner.Segments + 1;
        }
    }

    // One of these starts each run of outlines.
    void BeginEdge() { _region = _painter.BeginPlain({}, false); }
    void BeginArea(bool opaque) { _region = _painter.BeginPlain({_center - _half, _center + _half}, opaque); }
    void BeginPicture(const Sprite& picture) {
        const glm::vec2 stretch = _half * 2.0f / picture.Size();
        // The larger stretch makes the picture cover the shape and keep its proportions. A 100 by
        // 100 picture on a 200 by 100 shape becomes 200 by 200, and only its v from 0.25 to 0.75
        // shows.
        _pictureSize = picture.Size() * std::max(stretch.x, stretch.y);
        _region = _painter.Begin(&picture, _pictureSize, _center);
    }

    /// An outline that lies `units` and `pixels` outside the edge. `colorAt` takes an offset from the centre.
    template <class ColorAt>
    int Outline(float units, float pixels, const ColorAt& colorAt) {
        // Read before any vertex is added: the outline's points take consecutive indices from
        // here, which Join and the fills count on.
        const int first = _batcher.NextIndex();
        for (int index = 0; index < 4; ++index) {
            const Corner& corner = _corners[index];
            // A shape thinner than a pixel is drawn one pixel wide, and fainter.
            const glm::vec2 drawnHalf = glm::max(_half, corner.Pixel / 2.0f);
            // With pixels of 1 unit, a shape 0.2 wide is drawn 1 wide at a fifth of its colour.
            const float coverage = _half.x / drawnHalf.x * _half.y / drawnHalf.y;
            const glm::vec2 growth = units + corner.Pixel * pixels;
            const glm::vec2 half = glm::max(drawnHalf + growth, 0.0f);
            // The radius grows and shrinks with the outline, so that bands keep their width around
            // the bend. A corner without segments has just one point and must stay sharp.
            const glm::vec2 radius =
                corner.Segments > 0 ? glm::clamp(corner.Radius + growth, glm::vec2(0), half) : glm::vec2(0);
            for (int step = 0; step <= corner.Segments; ++step) {
                // Corner 0 runs from -1 to 0 quarters, from left to top, and the next goes on from
                // there. The max avoids 0 / 0 at a sharp corner.
                const float quarters = index - 1 + static_cast<float>(step) / std::max(corner.Segments, 1);
                const glm::vec2 offset =
                    corner.Side * (half - radius) + Clockwise(quarters * glm::half_pi<float>()) * radius;
                AddPoint(offset, colorAt(offset) * coverage);
            }
        }
        return first;
    }

    int Outline(float units, float pixels, glm::vec4 color) {
        return Outline(units, pixels, [color](glm::vec2) { return color; });
    }

    /// Fills the band between two outlines, and returns the outer one.
    int Join(int inner, int outer) {
        for (int point = 0; point < _points; ++point) {
            // Wraps round, so that the last point joins the first and the ring closes.
            const int next = (point + 1) % _points;
            _batcher.AddQuad(inner + point, outer + point, outer + next, inner + next);
        }
        return outer;
    }

    /// In strips, which a tiled rasteriser gets through faster than the slivers of a fan.
    void FillInside(int outline) {
        // Two indices walk towards each other from the ends of the numbering. Five points give the
        // quad 4, 0, 1, 3 and then the triangle 3, 1, 2. The outline has to be convex.
        int left = _points - 1;
        int right = 0;
        for (; right + 2 < left; ++right, --left)
            _batcher.AddQuad(outline + left, outline + right, outline + right + 1, outline + left - 1);
        if (right + 1 < left)
            _batcher.AddTriangle(outline + left, outline + right, outline + right + 1);
    }

    // The radial gradient needs a vertex in the middle, from which the colour blends towards the
    // outline's.
    void FillFromCenter(int outline, glm::vec4 color) {
        const int center = AddPoint({0, 0}, color);
        for (int point = 0; point < _points; ++point)
            _batcher.AddTriangle(center, outline + point, outline + (point + 1) % _points);
    }

private:
    struct Corner {
        glm::vec2 Side{0};
        glm::vec2 Pixel{0};
        float Radius = 0;
        int Segments = 0;
    };

    int AddPoint(glm::vec2 offset, glm::vec4 color) {
        // Outlines can lie outside the picture; the clamp keeps them from sampling beyond its
        // region.
        const glm::vec2 uv = glm::clamp(offset / _pictureSize + 0.5f, 0.0f, 1.0f);
        return _painter.AddVertex({_center + offset, 0}, _region.Map(uv), color);
    }

    Painter& _painter;
    Batcher& _batcher;
    glm::vec2 _center;
    glm::vec2 _half;
    std::array<Corner, 4> _corners;
    int _points = 0;
    glm::vec2 _pictureSize{1};
    AtlasRegion _region;
};

/// Builds a thick line from cross-sections of four vertices: the two edges, and a fringe outside each.
class StrokeBuilder {
public:
    StrokeBuilder(Painter& painter, float thickness, Color color, bool roundEnds)
        : _painter(painter), _uv(painter.BeginPlain({}, false).From), _color(painter.Shade(color)),
          _half(thickness / 2), _roundEnds(roundEnds) {}

    /// `tangent` is longer than 1 at a bend, by as much as the mitre is.
    void Add(glm::vec2 point, glm::vec2 tangent) { AddSection(point, tangent, 0, 1); }

    // Comes before the first Add. A round end starts at its tip, where a lean of -90 degrees
    // brings both sides together, and stops short of lean 0, which Add supplies. A flat end fades
    // in from a clear section one pixel earlier.
    void Open(glm::vec2 point, glm::vec2 tangent) {
        if (!_roundEnds)
            return AddSection(point - tangent * _painter.PixelAt(point), tangent, 0, 0);
        const int segments = CapSegments(point);
        for (int step = segments; step > 0; --step)
            AddSection(point, tangent, -glm::half_pi<float>() * step / segments, 1);
    }

    // Mirrors Open, and so comes after the last Add.
    void Close(glm::vec2 point, glm::vec2 tangent) {
        if (!_roundEnds)
            return AddSection(point + tangent * _painter.PixelAt(point), tangent, 0, 0);
        const int segments = CapSegments(point);
        for (int step = 1; step <= segments; ++step)
            AddSection(point, tangent, glm::half_pi<float>() * step / segments, 1);
    }

private:
    int CapSegments(glm::vec2 point) const {
        // At least one, or a tiny round end would get no section at all.
        return std::max(SegmentsFor(_half / Smaller(_painter.PixelAt(point))), 1);
    }

    /// `lean` folds both sides towards the tangent, which rounds an end.
    void AddSection(glm::vec2 point, glm::vec2 tangent, float lean, float opacity) {
        const glm::vec2 fringe = _painter.PixelAt(point) / 2.0f;
        const glm::vec2 half = glm::max(glm::vec2(_half), fringe);
        // A line thinner than a pixel is widened to one and fades in proportion: half a pixel
        // gives half the colour.
        const glm::vec4 color = _color * opacity * (_half / Smaller(half));
        const glm::vec2 across = glm::vec2(-tangent.y, tangent.x) * std::cos(lean);
        const glm::vec2 along = tangent * std::sin(lean);

        Batcher& batcher = *_painter._batcher;
        const int first = batcher.NextIndex();
        // The four vertices run from one side to the other, clear, coloured, coloured, clear. The
        // bands below link equal places in neighbouring sections, so this order must hold.
        _painter.AddVertex({point + (along + across) * (half + fringe), 0}, _uv, glm::vec4(0));
        _painter.AddVertex({point + (along + across) * (half - fringe), 0}, _uv, color);
        _painter.AddVertex({point + (along - across) * (half - fringe), 0}, _uv, color);
        _painter.AddVertex({point + (along - across) * (half + fringe), 0}, _uv, glm::vec4(0));
        // The first section has nothing to join; each later one adds a fringe, the body and the
        // other fringe.
        for (int band = 0; _previous && band < 3; ++band)
            batcher.AddQuad(*_previous + band, *_previous + band + 1, first + band + 1, first + band);
        _previous = first;
    }

    Painter& _painter;
    glm::vec2 _uv;
    glm::vec4 _color;
    float _half;
    bool _roundEnds;
    std::optional<int> _previous;
};

namespace {

void DrawShadow(Painter& painter, const Rect& rect, const ShapeStyle& style, glm::vec4 color, bool covered) {
    const float blur = style.ShadowBlur;
    const Rect moved{rect.Min + style.ShadowOffset, rect.Max + style.ShadowOffset};
    ShapeBuilder shape(painter, moved, style.Radius, blur / 4);
    shape.BeginArea(false);

    // Goes no deeper than the middle of the shape, where the outline has already shrunk to
    // nothing.
    const float depth = std::min(blur, Smaller(glm::abs(rect.Size())) / 2);
    const auto outlineAt = [&](float units, float pixels) {
        // With a blur of 10 the strength is 1 at -10, 0.5 on the edge and 0 at 10. Without blur it
        // drops from 1 to 0 across the edge's one pixel.
        const float strength = blur > 0 ? 1 - glm::smoothstep(-blur, blur, units) : 0.5f - pixels;
        return shape.Outline(units, pixels, color * strength);
    };
    int outline = outlineAt(-depth, -0.5f);
    // An opaque shape hides the shadow's core unless the offset pushes it out. With a depth of 8,
    // an offset of 4 skips the fill and one of 7.5 does not.
    if (!covered || glm::length(style.ShadowOffset) > depth - 1)
        shape.FillInside(outline);
    if (blur > 0) {
        // Colours blend linearly between outlines, so these extra ones bend the fade towards the
        // smooth curve.
        for (const float units : {-depth / 2, blur * 0.35f, blur * 0.7f})
            outline = shape.Join(outline, outlineAt(units, 0));
    }
    shape.Join(outline, outlineAt(blur, 0.5f));
}

} // namespace

void Painter::DrawShape(const Rect& rect, const ShapeStyle& style) {
    constexpr glm::vec4 Clear(0);
    const glm::vec2 half = glm::abs(rect.Size()) / 2.0f;
    // Includes the shadow, which can be in view while the shape itself is not.
    const glm::vec2 reach = half + glm::abs(style.ShadowOffset) + style.ShadowBlur;
    if (_state.Tint.a <= 0 || Smaller(half) <= 0 || !IsVisible({rect.Center() - reach, rect.Center() + reach}))
        return;

    const glm::vec4 from = Shade(style.Fill);
    const glm::vec4 to = Shade(style.GradientTo.value_or(style.Fill));
    const bool opaque = from.a >= 1 && to.a >= 1 && !style.Picture;
    // Rounded corners leave parts of the rectangle unfilled, so only square ones may count as
    // covering it.
    if (opaque && style.Radius == glm::vec4(0))
        DropIfCoveredBy(rect);
    if (const glm::vec4 shadow = Shade(style.ShadowColor); shadow != Clear)
        DrawShadow(*this, rect, style, shadow, opaque);

    ShapeBuilder shape(*this, rect, style.Radius, 0);

    if (from != Clear || to != Clear) {
        // An angle of 0 runs from top to bottom, and 90 from left to right.
        const glm::vec2 direction = Clockwise(glm::radians(180 - style.GradientAngle));
        // Scaled so that the outermost corners land on 0 and 1. For a half height of 50 and angle
        // 0 the slope is (0, -0.01): y = 50 gives 0 and y = -50 gives 1.
        const glm::vec2 slope = direction / glm::dot(glm::abs(direction), half) / 2.0f;
        const auto fillAt = [&](glm::vec2 offset) {
            return style.RadialGradient ? to : glm::mix(from, to, glm::clamp(glm::dot(offset, slope) + 0.5f, 0.f, 1.f));
        };
        if (style.Picture)
            shape.BeginPicture(*style.Picture);
        else
            shape.BeginArea(opaque);
        const int inside = shape.Outline(0, -0.5f, fillAt);
        if (style.RadialGradient)
            shape.FillFromCenter(inside, from);
        else
            shape.FillInside(inside);
        // An opaque border brings its own soft edge, and the fill would only stain it.
        if (style.BorderWidth <= 0 || Shade(style.BorderColor).a < 1) {
            // The fading band cannot count as opaque, so a plain fill starts a new run and makes
            // its outline again. A picture keeps its region, because the edge must still sample
            // it.
            if (!style.Picture)
                shape.BeginEdge();
            const int edge = shape.Outline(0, -0.5f, fillAt);
            shape.Join(edge, shape.Outline(0, 0.5f, Clear));
        }
    }

    if (style.BorderWidth > 0 && style.BorderColor.A > 0) {
        // A border of half a pixel is drawn one pixel wide at half its colour.
        const float width = std::max(style.BorderWidth, Smaller(PixelAt(rect.Center())));
        const glm::vec4 color = Shade(style.BorderColor) * (style.BorderWidth / width);
        shape.BeginEdge();
        // The border lies inside the shape's edge, as four nested outlines: clear, coloured,
        // coloured, clear.
        int outline = shape.Outline(-width, -0.5f, Clear);
        outline = shape.Join(outline, shape.Outline(-width, 0.5f, color));
        outline = shape.Join(outline, shape.Outline(0, -0.5f, color));
        shape.Join(outline, shape.Outline(0, 0.5f, Clear));
    }
}

void Painter::DrawPolyline(std::span<const glm::vec2> points, float thickness, Color color, bool roundEnds) {
    StrokeBuilder stroke(*this, thickness, color, roundEnds);
    std::optional<glm::vec2> incoming;
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const glm::vec2 point = points[index];
        // A repeated point has no direction, and normalising it would divide by zero.
        if (point == points[index + 1])
            continue;
        const glm::vec2 outgoing = glm::normalize(points[index + 1] - point);
        if (!incoming)
            stroke.Open(point, outgoing);
        const glm::vec2 before = incoming.value_or(outgoing);
        constexpr float SharpestBend = 0.25f;
        // A straight run gives length 1 and a right angle gives 1.41, which keeps the stroke's
        // width through the bend. The floor stops a sharp turn's spike at about 2.8.
        stroke.Add(point, (before + outgoing) / std::max(1 + glm::dot(before, outgoing), SharpestBend));
        incoming = outgoing;
    }
    // Stays empty when there are not two different points, and then nothing is drawn.
    if (incoming) {
        stroke.Add(points.back(), *incoming);
        stroke.Close(points.back(), *incoming);
    }
}

void Painter::DrawArc(glm::vec2 center, float radius, float thickness, Color color, float fromDegrees,
                      float sweepDegrees, bool roundEnds) {
    const float sweep = glm::radians(std::min(std::abs(sweepDegrees), 360.0f));
    if (!(sweep > 0))
        return;
    // A negative sweep starts at its far end and is drawn clockwise: 90 with a sweep of -30 runs
    // from 60 to 90.
    const float from = glm::radians(fromDegrees + std::min(sweepDegrees, 0.0f));
    const bool open = std::abs(sweepDegrees) < 360;
    const int perQuarter = std::max(SegmentsFor((radius + thickness / 2) / Smaller(PixelAt(center))), 1);
    // With 6 segments to a quarter, 100 degrees need 6.67 and get 7.
    const int segments = static_cast<int>(std::ceil(perQuarter * sweep / glm::half_pi<float>()));

    StrokeBuilder stroke(*this, thickness, color, roundEnds);
    for (int step = 0; step <= segments; ++step) {
        const glm::vec2 outward = Clockwise(from + sweep * step / segments);
        const glm::vec2 point = center + outward * radius;
        const glm::vec2 tangent(outward.y, -outward.x);
        // A full circle gets no ends, since its last section falls on its first.
        if (open && step == 0)
            stroke.Open(point, tangent);
        stroke.Add(point, tangent);
        if (open && step == segments)
            stroke.Close(point, tangent);
    }
}

} // namespace backline
