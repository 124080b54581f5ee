/*
 * Measures rectangles from the children up and places them from the parent down. Preferred sizes
 * are cached until MarkDirty clears them here and in the rectangles above. Placing runs through
 * PlaceByAnchor, Place and Resize, which goes on to the children only if the rectangle is dirty or
 * has a new size; a group arranges its own children instead. Resized rectangles that have
 * listeners wait in a shared list until AnnounceSizes, so that listeners run after the arranging.
 */
#include "platform/canvas/LayoutRect.h"

#include "platform/base/Exception.h"
#include "platform/base/Global.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/layout/LayoutGroups.h"
#include "platform/scene/Prefab.h"

namespace backline {
namespace {

// Holds handles because a rectangle may be gone before its turn; AnnounceSizes skips such entries.
struct ResizedRects {
    std::vector<Handle<LayoutRect>> Unannounced;
};

const ObjectShorthand shorthand("LayoutRect", {"anchor", "pivot", "at", "size", "margin", "padding", "min", "max",
                                               "grow", "floating", "clip"});

} // namespace

BACKLINE_MEMBERS(LayoutRect, Clip, SetAnchor, SetPivot, At, SetAt, AnchoredPosition, SetAnchoredPosition, SizeDelta,
                 SetSizeDelta, SetSize, SetMargin, SetPadding, SetMin, SetMax, Grow, SetGrow, SetFloating, SizeChanged);

void LayoutRect::SetAnchor(Anchors anchor) {
    if (std::exchange(_anchor, anchor) != anchor)
        MarkDirty();
}

glm::vec2 LayoutRect::Pivot() const {
    const Anchors anchor = Anchor();
    // Where the anchor is a point on an axis, the pivot follows it, otherwise it is the middle. An
    // anchor at (0, 1) gives the pivot (0, 1); one that spans 0 to 1 gives 0.5.
    return _pivot.value_or(glm::mix(glm::vec2(0.5f), anchor.Min, glm::equal(anchor.Min, anchor.Max)));
}

void LayoutRect::SetPivot(Anchors pivot) {
    // A pivot is a single point, so only Min is read.
    if (std::exchange(_pivot, pivot.Min) != pivot.Min)
        MarkDirty();
}

// An offset changes no size, so nothing is marked dirty.
void LayoutRect::SetAnchoredPosition(glm::vec2 position) {
    // Moved at once, so that a list can ask where its items are between two passes.
    const glm::vec2 step = position - std::exchange(_at, position);
    if (step == glm::vec2(0))
        return;
    // Moves along with the object; otherwise Place would take this step for an outside move and
    // add it to the offset a second time.
    _placedAt += step;
    Owner().SetPosition(Owner().Position() + glm::vec3(step, 0));
}

void LayoutRect::SetSizeDelta(glm::vec2 delta) {
    for (int axis = 0; axis < 2; ++axis) {
        if (delta[axis] == _size.Lengths[axis])
            continue;
        _size.Lengths[axis] = delta[axis];
        // Under Fill the length is added to the room, so the mode can stay. Under any other mode a
        // new length makes the size fixed.
        if (Mode(axis) != SizeMode::Fill)
            _size.Modes[axis] = SizeMode::Fixed;
        MarkDirty();
    }
}

void LayoutRect::SetSize(LayoutSize size) {
    if (size.Modes != _size.Modes || size.Lengths != _size.Lengths) {
        _size = size;
        MarkDirty();
    }
}

void LayoutRect::Stretch() {
    SetAnchor({{0, 0}, {1, 1}});
    SetAnchoredPosition({0, 0});
    SetSize({{SizeMode::Fill, SizeMode::Fill}});
}

void LayoutRect::SetMargin(Insets margin) {
    _margin = margin;
    MarkDirty();
}

void LayoutRect::SetPadding(Insets padding) {
    _padding = padding;
    MarkDirty();
}

void LayoutRect::SetMin(glm::vec2 size) {
    _minSize = size;
    MarkDirty();
}

void LayoutRect::SetMax(glm::vec2 size) {
    _maxSize = size;
    MarkDirty();
}

void LayoutRect::SetGrow(float weight) {
    _grow = weight;
    MarkDirty();
}

void LayoutRect::SetFloating(bool floating) {
    _floating = floating;
    MarkDirty();
}

Rect LayoutRect::LocalRect() const {
    return Rect::Around(_laidOut, Pivot());
}

std::optional<glm::vec2> LayoutRect::ScreenToLocal(glm::vec2 pixel) const {
    const Canvas* canvas = RootCanvas();
    const glm::mat3 toScreen = canvas ? canvas->PlaneToScreen(Owner()) : glm::mat3(0);
    // Covers a missing canvas or camera, and a plane seen exactly from its edge, none of which can
    // be inverted.
    if (glm::determinant(toScreen) == 0)
        return std::nullopt;
    const glm::vec3 local = glm::inverse(toScreen) * glm::vec3(pixel, 1);
    // The third component is 1 / w of the point that was hit. If it is not positive, the plane is
    // met behind the camera.
    return local.z > 0 ? std::optional(glm::vec2(local) / local.z) : std::nullopt;
}

Rect LayoutRect::ScreenRect(const Rect& local) const {
    const Canvas* canvas = RootCanvas();
    if (!canvas)
        return {};
    const glm::mat3 toScreen = canvas->PlaneToScreen(Owner());
    const auto [low, high] = local;
    constexpr float Far = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both ends.
    Rect bounds{glm::vec2(Far), glm::vec2(-Far)};
    // Turning and perspective can make any corner the outermost, so all four are projected.
    for (const glm::vec2& corner : {low, high, {low.x, high.y}, {high.x, low.y}}) {
        const glm::vec3 projected = toScreen * glm::vec3(corner, 1);
        // A corner level with the camera or behind it has no usable pixel, so the whole result is
        // empty.
        if (projected.z <= 0)
            return {};
        const glm::vec2 pixel = glm::vec2(projected) / projected.z;
        bounds = {glm::min(bounds.Min, pixel), glm::max(bounds.Max, pixel)};
    }
    return bounds;
}

Canvas* LayoutRect::RootCanvas() const {
    Canvas* nearest = Owner().GetInParents<Canvas>();
    return nearest ? &nearest->Root() : nullptr;
}

// The layout starts at the root canvas, or without one at the topmost of the directly nested
// rectangles, because a rectangle's place depends on those above it.
void LayoutRect::RebuildLayout() {
    if (Canvas* canvas = RootCanvas()) {
        canvas->UpdateLayout();
    } else if (LayoutRect* parent = ParentRect()) {
        parent->RebuildLayout();
    } else {
        PlaceByAnchor({});
        AnnounceSizes();
    }
}

void LayoutRect::MarkDirty() {
    _dirty = true;
    _preferredWidth.reset();
    _preferredHeight.reset();
    // The sizes above may depend on this one, and Resize does not descend through a clean
    // rectangle of unchanged size. Without marks on the whole chain, a pass would stop before it
    // got here.
    MarkParentDirty();
}

void LayoutRect::MarkParentDirty() const {
    if (Object* parent = Owner().Parent()) {
        if (auto* above = parent->GetInParents<LayoutRect>())
            above->MarkDirty();
    }
}

LayoutRect* LayoutRect::ParentRect() const {
    // Looks at the direct parent only, while MarkParentDirty searches on past objects that have no
    // rectangle.
    return Owner().Parent() ? Owner().Parent()->Get<LayoutRect>() : nullptr;
}

void LayoutRect::OnDisable() {
    _childrenStale = true;
    // The parent lists only active children, and this one may just have been switched off.
    if (LayoutRect* parent = ParentRect())
        parent->_childrenStale = true;
}

void LayoutRect::OnChildrenChanged() {
    _childrenStale = true;
    MarkDirty();
}

std::span<LayoutRect* const> LayoutRect::ChildRects() {
    if (_childrenStale) {
        _children.clear();
        for (const auto& child : Owner().Children()) {
            // A destroyed object can still be among the children. An active child without a
            // rectangle is given one, and so takes part in the layout.
            if (child->IsActiveSelf() && !child->IsDestroyed())
                _children.push_back(&child->GetOrAdd<LayoutRect>());
        }
        // Only an enabled component hears of changes to its children.
        _childrenStale = !IsActiveAndEnabled();
    }
    return _children;
}

// Keeps the enabled elements in component order, which is also the order in which they are drawn.
// Elements call this when they are enabled or disabled, so the pointers in the list stay current.
void LayoutRect::RefreshElements() {
    _elements.clear();
    _group = nullptr;
    for (const auto& component : Owner().Components()) {
        if (auto* element = component->IsActiveAndEnabled() ? dynamic_cast<CanvasElement*>(component.get()) : nullptr) {
            _elements.push_back(element);
            // If an object has several groups, the last one arranges.
            if (auto* group = dynamic_cast<LayoutGroup*>(element))
                _group = group;
        }
    }
    MarkDirty();
}

// The rectangle's own mode comes first, then the choice of the parent's group unless it floats,
// and then the anchor: a point fits the content, while a span or no anchor fills.
SizeMode LayoutRect::Mode(int axis) const {
    if (_size.Modes[axis] != SizeMode::Auto)
        return _size.Modes[axis];
    if (const LayoutRect* parent = ParentRect(); parent && parent->_group && !_floating)
        return parent->_group->AutoMode(axis);
    return _anchor && _anchor->Min[axis] == _anchor->Max[axis] ? SizeMode::Fit : SizeMode::Fill;
}

float LayoutRect::Limit(int axis, float length) const {
    // The minimum is applied last and wins: a length of 500 with a maximum of 300 and a minimum of
    // 400 gives 400. A maximum of 0 means no limit.
    return std::max(_maxSize[axis] > 0 ? std::min(length, _maxSize[axis]) : length, _minSize[axis]);
}

bool LayoutRect::CanShrink() const {
    return Mode(0) == SizeMode::Fit && std::ranges::any_of(_elements, &CanvasElement::CanShrink);
}

bool LayoutRect::IsEmptyGroup() {
    // Modes like those of a new LayoutSize mean that no size was asked for.
    return _group && _elements.size() == 1 && _size.Modes == LayoutSize().Modes && ChildRects().empty();
}

float LayoutRect::PreferredWidth() {
    // A fixed length is taken as it stands, without padding, minimum or maximum.
    if (_size.Modes[0] == SizeMode::Fixed)
        return _size.Lengths.x;
    if (!_preferredWidth)
        _preferredWidth = Limit(0, MeasureWidth() + _padding.Total().x);
    return *_preferredWidth;
}

float LayoutRect::PreferredHeight(float width) {
    if (_size.Modes[1] == SizeMode::Fixed)
        return _size.Lengths.y;
    // The cache holds one pair, the width asked about in x and its height in y. Another width
    // measures again, since content such as wrapped text may change its height.
    if (!_preferredHeight || _preferredHeight->x != width) {
        // Padding wider than the rectangle leaves a content width of 0, not a negative one.
        const float content = MeasureHeight(std::max(width - _padding.Total().x, 0.0f));
        _preferredHeight = {width, Limit(1, content + _padding.Total().y)};
    }
    return _preferredHeight->y;
}

float LayoutRect::MeasureWidth() {
    float width = 0;
    for (CanvasElement* element : _elements)
        width = std::max(width, element->ContentWidth());
    for (LayoutRect* child : ChildRects()) {
        // With a group, only the elements count, and the group is one of them. Floating children
        // never enlarge their parent.
        if (!_group && !child->_floating)
            width = std::max(width, child->PreferredWidth() + child->_margin.Total().x);
    }
    return width;
}

float LayoutRect::MeasureHeight(float width) {
    float height = 0;
    for (CanvasElement* element : _elements)
        height = std::max(height, element->ContentHeight(width));
    for (LayoutRect* child : ChildRects()) {
        if (_group || child->_floating)
            continue;
        const Anchors span = child->Span();
        // The child is measured at the width that PlaceByAnchor will give it, so the two must
        // agree. One that spans 0.25 to 0.75 of 400 with margins of 20 in total has room for 180;
        // a point anchor has the whole width.
        const float share = span.Max.x > span.Min.x ? span.Max.x - span.Min.x : 1;
        const glm::vec2 margin = child->_margin.Total();
        height = std::max(height, child->PreferredHeight(child->WidthIn(width * share - margin.x)) + margin.y);
    }
    return height;
}

float LayoutRect::WidthIn(float room) {
    // The length is a correction to the room: -20 in a room of 300 gives 280.
    if (Mode(0) == SizeMode::Fill)
        return Limit(0, room + _size.Lengths.x);
    // Shrinkable content that prefers 400 takes 250 in a room of 250. Without positive room it
    // keeps its preferred width.
    return CanShrink() && room > 0 ? Limit(0, std::min(PreferredWidth(), room)) : PreferredWidth();
}

float LayoutRect::HeightIn(float room, float width) {
    return Mode(1) == SizeMode::Fill ? Limit(1, room + _size.Lengths.y) : PreferredHeight(width);
}

Anchors LayoutRect::Span() const {
    Anchors span = Anchor();
    for (int axis = 0; axis < 2; ++axis) {
        // A point has no extent to fill, so a filling rectangle spans the whole axis instead.
        if (span.Min[axis] == span.Max[axis] && Mode(axis) == SizeMode::Fill) {
            span.Min[axis] = 0;
            span.Max[axis] = 1;
        }
    }
    return span;
}

void LayoutRect::PlaceByAnchor(const Rect& area) {
    const Anchors span = Span();
    const glm::vec2 low = area.Min + span.Min * area.Size() + _margin.Low;
    const glm::vec2 high = area.Min + span.Max * area.Size() - _margin.High;
    // The width comes first because the height may depend on it. At a point anchor, high less low
    // is only the negative margins, so the room is the whole area less the margins.
    const float width = WidthIn(span.Max.x > span.Min.x ? high.x - low.x : area.Size().x - _margin.Total().x);
    const glm::vec2 size(width, HeightIn(high.y - low.y, width));
    // The pivot picks the place between both ends. At the right edge of an area 400 wide, a width
    // of 100 with a pivot of 1 and no margin starts at 300 and ends at 400.
    const glm::vec2 corner = glm::mix(low, high - size, Pivot());
    Place(corner, size);
}

void LayoutRect::Place(glm::vec2 corner, glm::vec2 size) {
    const glm::vec3 current = Owner().Position();
    // A move made from outside since the last placing becomes part of the offset and so survives
    // the new layout.
    _at += glm::vec2(current) - _placedAt;
    // The object's position is that of its pivot, not of the corner.
    _placedAt = corner + size * Pivot() + _at;
    if (glm::vec2(current) != _placedAt)
        Owner().SetPosition({_placedAt, current.z});
    Resize(size);
}

void LayoutRect::Resize(glm::vec2 size) {
    const bool resized = std::exchange(_laidOut, size) != size;
    // A rectangle that is resized twice before the announcement is listed twice.
    if (resized && SizeChanged.HasListeners())
        RunGlobal<ResizedRects>().Unannounced.emplace_back(this);
    // The exchange must stand first, or a new size would skip it and leave the flag set. The flag
    // is cleared before arranging, so that a mark made meanwhile remains for the next pass.
    if (std::exchange(_dirty, false) || resized)
        ArrangeChildren();
}

void LayoutRect::ArrangeChildren() {
    if (_group)
        _group->Arrange(ContentRect());
    for (LayoutRect* child : ChildRects()) {
        // Floating children are placed in the whole rectangle, past the padding and the group; the
        // others keep within the padding.
        if (child->_floating)
            child->PlaceByAnchor(LocalRect());
        else if (!_group)
            child->PlaceByAnchor(ContentRect());
    }
    if (_group)
        _group->MatchTextSizes();
}

void LayoutRect::AnnounceSizes() {
    // The list is taken out before the first call, so what listeners resize goes into a new list
    // and does not disturb this loop.
    for (const auto& rect : std::exchange(RunGlobal<ResizedRects>().Unannounced, {})) {
        if (rect)
            RunIsolated([&] { rect->SizeChanged.Invoke(); });
    }
}

} // namespace backline
