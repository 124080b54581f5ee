#include "platform/canvas/pointer/PointerEvent.h"
#include "platform/scene/Component.h"

namespace backline {

/// Passes a finger's course over its object on to the template's wiring.
class ButtonEvents : public Component, public IPointerHandler {
    BACKLINE_TYPE(Component);

public:
    Event<> PointerDown;
    Event<> PointerUp;
    Event<> PointerClick;
    /// A finger that had pressed has left, or has lifted from a drag.
    Event<> PointerExit;

    void OnPointerDown(const PointerEvent&) override { Raise(PointerDown, true); }
    void OnPointerClick(const PointerEvent&) override { Raise(PointerClick, false); }

    void OnPointerUp(const PointerEvent& event) override {
        if (event.Dragging)
            return OnPointerExit(event);
        Raise(PointerUp, false);
    }

    void OnPointerExit(const PointerEvent&) override {
        if (_isSelected)
            Raise(PointerExit, false);
    }

private:
    void Raise(const Event<>& event, bool isSelected) {
        _isSelected = isSelected;
        event.Invoke();
    }

    bool _isSelected = false;
};
BACKLINE_MEMBERS(ButtonEvents, PointerDown, PointerUp, PointerClick, PointerExit);

/// Also takes drags, and does nothing with them, so that no list around it scrolls.
class ButtonEventsWithDrag : public ButtonEvents, public IDragHandler {
    BACKLINE_TYPE(ButtonEvents);
};
BACKLINE_MEMBERS(ButtonEventsWithDrag);

} // namespace backline
