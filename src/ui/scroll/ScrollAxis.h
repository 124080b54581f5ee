#pragma once

#include "platform/canvas/LayoutRect.h"

namespace backline {

/// The edge at which a list's first item sits.
enum class WidgetsAlignment { Left, Right, Bottom, Top };
BACKLINE_ENUM(WidgetsAlignment, Left, Right, Bottom, Top)

/// The head is the end with the lower indices.
enum class ItemsEdge { Head, Tail };

constexpr ItemsEdge Opposite(ItemsEdge edge) {
    return edge == ItemsEdge::Head ? ItemsEdge::Tail : ItemsEdge::Head;
}

constexpr bool IsZeroValue(float distance) {
    return distance > -0.001f && distance < 0.001f;
}

/// A stretch of the scroll axis.
struct ScrollSpan {
    float Head = 0;
    float Tail = 0;

    float Length() const { return Tail - Head; }
    float Center() const { return (Head + Tail) / 2; }
    bool Overlaps(const ScrollSpan& other) const { return Head < other.Tail && other.Head < Tail; }
};

/// Turns the canvas's two dimensions into the list's one, in which distances grow from the head towards the tail.
class ScrollAxis {
public:
    explicit ScrollAxis(WidgetsAlignment alignment = WidgetsAlignment::Left)
        : _index(alignment == WidgetsAlignment::Left || alignment == WidgetsAlignment::Right ? 0 : 1),
          _sign(alignment == WidgetsAlignment::Left || alignment == WidgetsAlignment::Bottom ? 1 : -1) {}

    float Along(glm::vec2 offset) const { return offset[_index] * _sign; }
    float Length(glm::vec2 size) const { return size[_index]; }
    /// From left to right, or from top to bottom.
    bool RunsInReadingOrder() const { return (_index == 0) == (_sign > 0); }
    ScrollSpan Span(const Rect& rect) const {
        return {std::min(Along(rect.Min), Along(rect.Max)), std::max(Along(rect.Min), Along(rect.Max))};
    }
    /// A drag at exactly 45 degrees counts as vertical.
    bool IsAcross(glm::vec2 drag) const { return (std::abs(drag.x) > std::abs(drag.y)) != (_index == 0); }

    /// Hangs a rectangle from its parent's head edge, spanning the other axis, that far towards the tail.
    void Place(LayoutRect& rect, float distance) const;

private:
    int _index;
    float _sign;
};

} // namespace backline
