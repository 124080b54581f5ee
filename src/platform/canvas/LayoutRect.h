#pragma once

#include "platform/render/Rect.h"
#include "platform/scene/Component.h"

#include <array>
#include <optional>

namespace backline {

class Canvas;
class CanvasElement;
class LayoutGroup;

/// A point or a span of the parent, in fractions from its bottom left.
/// Written "top-left", "center", "bottom" and so on, "x y", or "x0 y0 x1 y1".
struct Anchors {
    glm::vec2 Min{0.5f};
    glm::vec2 Max{0.5f};

    bool operator==(const Anchors&) const = default;
};

enum class SizeMode {
    /// Whatever suits its place: see `LayoutRect::Mode`.
    Auto,
    Fixed,
    /// As large as its content.
    Fit,
    /// As large as the room that it is given.
    Fill,
};

/// Written "width height", each a number, "fit", "fill" or "auto".
struct LayoutSize {
    std::array<SizeMode, 2> Modes{};
    glm::vec2 Lengths{0};
};

/// Room on the four sides. Written "all", "x y" or "left top right bottom".
struct Insets {
    /// Left and bottom.
    glm::vec2 Low{0};
    /// Right and top.
    glm::vec2 High{0};

    glm::vec2 Total() const { return Low + High; }
    Rect Shrink(const Rect& rect) const { return {rect.Min + Low, glm::max(rect.Min + Low, rect.Max - High)}; }
};

template <>
struct FieldReader<Anchors> {
    static void Read(const FieldContext& context, const Markup& markup, Anchors& anchors);
};
template <>
struct FieldReader<LayoutSize> {
    static void Read(const FieldContext& context, const Markup& markup, LayoutSize& size);
};
template <>
struct FieldReader<Insets> {
    static void Read(const FieldContext& context, const Markup& markup, Insets& insets);
};

/// An object's rectangle on a canvas. It sets the object's position, which is that of the pivot; y is up.
/// Every object below a canvas has one: an object without is given one that fills its parent.
/// Changes take effect in the frame's layout pass, or at once through `RebuildLayout`.
class LayoutRect : public Component {
    BACKLINE_TYPE(Component);

public:
    /// Cuts off what it and its descendants draw, and take touches on, beyond its edges.
    bool Clip = false;

    Anchors Anchor() const { return _anchor.value_or(Anchors()); }
    bool HasAnchor() const { return _anchor.has_value(); }
    void SetAnchor(Anchors anchor);
    /// Unless it is set, the anchor's point; the middle along a spanned axis.
    glm::vec2 Pivot() const;
    void SetPivot(Anchors pivot);
    void SetPivotPoint(glm::vec2 pivot) { SetPivot({pivot, pivot}); }
    /// The pivot's offset from the anchor, or from the place that a row, column or grid gave it. "At" in templates.
    glm::vec2 AnchoredPosition() const { return _at; }
    void SetAnchoredPosition(glm::vec2 position);
    /// The size along a fixed axis, and what is added to the room along a filled one.
    glm::vec2 SizeDelta() const { return _size.Lengths; }
    /// An axis that fitted its content becomes fixed, unless its value stays as it was.
    void SetSizeDelta(glm::vec2 delta);
    void SetSize(LayoutSize size);
    void SetFixedSize(glm::vec2 size) { SetSize({{SizeMode::Fixed, SizeMode::Fixed}, size}); }
    /// Covers the parent exactly.
    void Stretch();

    const Insets& Margin() const { return _margin; }
    void SetMargin(Insets margin);
    void SetPadding(Insets padding);
    /// The limits of a size that is not fixed. A maximum of 0 is none.
    void SetMin(glm::vec2 size);
    void SetMax(glm::vec2 size);
    /// Its weight when the filling children of a row or column share the room that is left.
    float Grow() const { return _grow; }
    void SetGrow(float weight);
    /// A floating child goes by its anchor even in a row, column or grid, ignores the padding, and is not measured as
    /// content.
    bool IsFloating() const { return _floating; }
    void SetFloating(bool floating);

    /// As last laid out.
    glm::vec2 Size() const { return _laidOut; }
    Rect LocalRect() const;
    /// Inside the padding.
    Rect ContentRect() const { return _padding.Shrink(LocalRect()); }
    /// Nothing outside a canvas, or when the pixel misses the rectangle's plane.
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 pixel) const;
    /// The box around it in screen pixels; empty outside a canvas.
    Rect ScreenRect() const { return ScreenRect(LocalRect()); }
    /// The box around a rectangle of its plane, in screen pixels.
    Rect ScreenRect(const Rect& local) const;
    /// The outermost canvas at or above it, or null.
    Canvas* RootCanvas() const;

    /// Lays out now whatever the next pass would lay out on its canvas.
    void RebuildLayout();
    /// Its size, or that of its content, may have changed.
    void MarkDirty();

    /// Raised after the layout pass that changed its size.
    Event<> SizeChanged;

    // What follows is for layout groups and the canvas.

    /// Never `Auto`, which means `Fit` at a point anchor and along a row or column, and `Fill` everywhere else.
    SizeMode Mode(int axis) const;
    float PreferredWidth();
    float PreferredHeight(float width);
    /// The width or height that it takes when it is offered `room`.
    float WidthIn(float room);
    float HeightIn(float room, float width);
    /// True when it can be narrower than it prefers, as a text can.
    bool CanShrink() const;
    /// True for a mere row, column or grid with nothing in it and no size of its own, which takes no spacing.
    bool IsEmptyGroup();
    /// `corner` is its bottom left, in the parent's space.
    void Place(glm::vec2 corner, glm::vec2 size);
    /// Lays out what is below it, and leaves its position alone.
    void Resize(glm::vec2 size);
    /// The enabled ones, in component order.
    std::span<CanvasElement* const> Elements() const { return _elements; }
    /// The row, column or grid that places its children, if any.
    LayoutGroup* Group() const { return _group; }
    /// Those of the active child objects.
    std::span<LayoutRect* const> ChildRects();
    void RefreshElements();
    bool IsDirty() const { return _dirty; }
    /// Raises the `SizeChanged` events of the pass that has just ended.
    static void AnnounceSizes();

protected:
    void OnEnable() override { OnChildrenChanged(); }
    void OnDisable() override;
    void OnChildrenChanged() override;

private:
    glm::vec2 At() const { return _at; }
    void SetAt(glm::vec2 position) { SetAnchoredPosition(position); }

    LayoutRect* ParentRect() const;
    float Limit(int axis, float length) const;
    float MeasureWidth();
    float MeasureHeight(float width);
    Anchors Span() const;
    void PlaceByAnchor(const Rect& area);
    void ArrangeChildren();
    void MarkParentDirty() const;

    std::optional<Anchors> _anchor;
    std::optional<glm::vec2> _pivot;
    glm::vec2 _at{0};
    LayoutSize _size;
    Insets _margin;
    Insets _padding;
    glm::vec2 _minSize{0};
    glm::vec2 _maxSize{0};
    float _grow = 1;
    bool _floating = false;

    std::vector<CanvasElement*> _elements;
    LayoutGroup* _group = nullptr;
    std::vector<LayoutRect*> _children;
    bool _childrenStale = true;

    glm::vec2 _laidOut{0};
    /// The position last given to the object, which tells when somebody else has moved it.
    glm::vec2 _placedAt{0};
    bool _dirty = true;
    std::optional<float> _preferredWidth;
    /// A width, and the height that goes with it.
    std::optional<glm::vec2> _preferredHeight;
};

} // namespace backline
