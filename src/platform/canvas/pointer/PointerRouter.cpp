#include "platform/base/Exception.h"
#include "platform/base/Global.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/pointer/HitTest.h"
#include "platform/input/Fingers.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace backline {
namespace {

/// How far a finger goes before it drags, as a share of the screen's height.
constexpr float DragThreshold = 0.012f;

template <class Handler>
Object* FindTarget(const Object* hit) {
    Component* handler = FindHandler<Handler>(hit);
    return handler ? &handler->Owner() : nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(const Handle<Object>& target, void (Handler::*notify)(Parameter), const Argument& argument) {
    // By index, because a handler may add components.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        if (Handler* handler = AsHandler<Handler>(*target->Components()[i]))
            RunIsolated([&] { (handler->*notify)(argument); });
    }
}

/// Whether a touch somewhere on the button would reach it. Its middle is tried first; a backdrop that closes what it
/// holds up is covered there, and is reached around it.
bool IsWithinReach(const Button& button) {
    const auto reaches = [&](glm::vec2 pixel) {
        return FindTarget<IPointerHandler>(HitTest(pixel)) == &button.Owner();
    };
    const Rect rect = button.Layout().ScreenRect();
    if (reaches(rect.Center()))
        return true;
    const glm::vec2 low = glm::max(rect.Min, glm::vec2(0));
    const glm::vec2 high = glm::min(rect.Max, glm::vec2(Screen::Size()));
    constexpr int Steps = 8;
    for (int row = 0; row < Steps && low.x < high.x && low.y < high.y; ++row) {
        for (int column = 0; column < Steps; ++column) {
            if (reaches(glm::mix(low, high, (glm::vec2(column, row) + 0.5f) / static_cast<float>(Steps))))
                return true;
        }
    }
    return false;
}

void PressEscapeButton() {
    std::vector<Button*> buttons;
    for (Canvas* canvas : Canvas::All()) {
        for (Button* button : canvas->Owner().GetAllInChildren<Button>()) {
            if (button->Escape && button->Responds())
                buttons.push_back(button);
        }
    }
    // The topmost first, so that only those above the one pressed are searched for a place that a finger reaches.
    std::ranges::sort(buttons, [](const Button* first, const Button* second) {
        return ComesBefore(second->Owner(), first->Owner());
    });
    // A canvas inside another finds its buttons twice.
    buttons.erase(std::ranges::unique(buttons).begin(), buttons.end());
    if (const auto pressed = std::ranges::find_if(buttons, [](const Button* button) { return IsWithinReach(*button); });
        pressed != buttons.end())
        (*pressed)->Click();
}

/// Turns each frame's fingers, mouse and wheel into events for the handlers on the canvases.
class PointerRouter {
public:
    void Route() {
        _hasClicked = false;
        // By index and by value, because a handler may put down a finger.
        for (std::size_t i = 0; i < Fingers::All().size(); ++i) {
            if (const Finger finger = Fingers::All()[i]; !finger.IsVirtual)
                Follow(finger);
        }
        Hover();
        if (const auto mouse = Input::MousePosition(); mouse && Input::Wheel() != glm::vec2(0))
            Send(FindTarget<IWheelHandler>(HitTest(*mouse)), &IWheelHandler::OnWheel, Input::Wheel());
        if (Keys::WentDown(Key::Escape) && !_hasClicked)
            RunIsolated(PressEscapeButton);
    }

private:
    struct Press {
        int Finger = 0;
        Handle<Object> Pressed;
        Handle<Object> Dragged;
        bool Dragging = false;
    };

    void Follow(const Finger& finger) {
        if (finger.Down)
            Begin(finger);
        const auto press = std::ranges::find(_presses, finger.Index, &Press::Finger);
        if (press == _presses.end())
            return;

        PointerEvent event{finger.ScreenPosition, finger.ScreenDelta(), finger.StartScreenPosition, press->Dragging};
        Drag(*press, event);
        if (!finger.Up)
            return;
        Send(press->Pressed, &IPointerHandler::OnPointerUp, event);
        if (press->Pressed && press->Pressed == FindTarget<IPointerHandler>(HitTest(event.Position)) &&
            !std::exchange(_hasClicked, true))
            Send(press->Pressed, &IPointerHandler::OnPointerClick, event);
        if (press->Dragging)
            Send(press->Dragged, &IDragHandler::OnEndDrag, event);
        _presses.erase(press);
    }

    void Begin(const Finger& finger) {
        const Object* hit = HitTest(finger.StartScreenPosition);
        if (!hit)
            return;
        Press press{finger.Index, FindTarget<IPointerHandler>(hit), FindTarget<IDragHandler>(hit)};
        // One finger to a list: a second would tug it two ways.
        if (std::ranges::any_of(_presses, [&](const Press& other) { return other.Dragged == press.Dragged; }))
            press.Dragged = nullptr;
        _presses.push_back(press);

        const PointerEvent event{finger.StartScreenPosition, {}, finger.StartScreenPosition};
        Send(press.Pressed, &IPointerHandler::OnPointerDown, event);
        Send(press.Dragged, &IDragHandler::OnInitializePotentialDrag, event);
    }

    static void Drag(Press& press, PointerEvent& event) {
        const glm::vec2 travel = event.Position - event.PressPosition;
        if (!press.Dragging && press.Dragged && glm::length(travel) > DragThreshold * Screen::Size().y) {
            press.Dragging = event.Dragging = true;
            if (press.Pressed != press.Dragged)
                Send(std::exchange(press.Pressed, nullptr), &IPointerHandler::OnPointerUp, event);
            Send(press.Dragged, &IDragHandler::OnBeginDrag,
                 PointerEvent{event.Position, travel, event.PressPosition, true});
        }
        if (press.Dragging && event.Delta != glm::vec2(0))
            Send(press.Dragged, &IDragHandler::OnDrag, event);
    }

    void Hover() {
        std::optional<glm::vec2> position = Input::MousePosition();
        if (!_presses.empty())
            position = std::ranges::find(Fingers::All(), _presses.front().Finger, &Finger::Index)->ScreenPosition;
        if (position == _hoverPosition && (!position || _hoverVersion == Object::HierarchyVersion()))
            return;
        _hoverPosition = position;
        _hoverVersion = Object::HierarchyVersion();

        Object* target = position ? FindTarget<IPointerHandler>(HitTest(*position)) : nullptr;
        if (_hovered == target)
            return;
        const PointerEvent event{position.value_or(glm::vec2(0))};
        Send(std::exchange(_hovered, target), &IPointerHandler::OnPointerExit, event);
        Send(_hovered, &IPointerHandler::OnPointerEnter, event);
    }

    std::vector<Press> _presses;
    /// One click to a frame: until the screen has answered it, a second finger could pay twice, or confirm and cancel.
    bool _hasClicked = false;
    Handle<Object> _hovered;
    std::optional<glm::vec2> _hoverPosition;
    std::uint64_t _hoverVersion = 0;
};

const Subscription everyFrame = [] {
    Fingers::SetGuiTest([](glm::vec2 pixel) { return HitTest(pixel) != nullptr; });
    return Input::Processed().Subscribe([] { RunGlobal<PointerRouter>().Route(); });
}();

} // namespace
} // namespace backline
