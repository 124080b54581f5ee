#pragma once

#include <glm/vec2.hpp>

namespace backline {

/// A finger or the mouse, in screen pixels; `LayoutRect::ScreenToLocal` maps them into a rectangle.
struct PointerEvent {
    glm::vec2 Position{0};
    /// Since the last frame; for `OnBeginDrag`, since the press.
    glm::vec2 Delta{0};
    glm::vec2 PressPosition{0};
    bool Dragging = false;
};

// An event starts at the topmost rectangle that takes touches (a Panel, a control, a TouchArea), and goes to the
// enabled handlers on that object or on the nearest one above it that has any.

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag handler further up takes the finger over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// At the press, whether or not a drag follows.
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    /// Notches; y is positive away from the player.
    virtual void OnWheel(glm::vec2 steps) = 0;
};

} // namespace backline
