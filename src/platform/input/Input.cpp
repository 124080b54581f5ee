/*
 * Collects input events as they are posted and applies them together, once a frame. `Post` only
 * queues; `Process` starts the frame for keys and fingers, applies the queue in order, raises the
 * finger events and at last `Processed`. Whoever listens to `Processed` therefore finds keys,
 * fingers, mouse and wheel up to date.
 */
#include "platform/input/Input.h"

#include "platform/base/Clock.h"
#include "platform/base/Exception.h"
#include "platform/base/Global.h"
#include "platform/input/Fingers.h"
#include "platform/reactive/Scheduler.h"

#include <map>

namespace backline {
namespace {

/// What listens for the whole frame's input from the start to the end of the process.
struct Systems {
    Event<> Processed;
};

class InputQueue {
public:
    void Process() {
        Keys::BeginFrame();
        Fingers::BeginFrame(Clock::DeltaTime());
        // The wheel counts from zero in each frame, whereas the mouse position stays until a hover
        // event replaces it.
        Wheel = {};
        // An event posted while these are applied lands in the other buffer and waits for the next
        // frame, so the loop's vector does not grow under it.
        _taken.swap(Waiting);
        for (const InputEvent& event : _taken)
            RunIsolated([&] { std::visit([this](const auto& alternative) { Apply(alternative); }, event); });
        _taken.clear();
        Fingers::RaiseEvents();
        Global<Systems>().Processed.Invoke();
    }

    std::vector<InputEvent> Waiting;
    std::optional<glm::vec2> Mouse;
    glm::vec2 Wheel{0};
    Event<InputEvent> Edited;

private:
    // A `Down` for a touch that is still held lifts the old finger and starts a new one. A move or
    // a lift for an unknown touch does nothing.
    void Apply(const TouchEvent& touch) {
        if (const auto held = _fingerOfTouch.find(touch.Id); held != _fingerOfTouch.end()) {
            // The final position has to be set before the lift, since `Move` ignores a lifted
            // finger.
            if (touch.Action != TouchAction::Down)
                Fingers::Move(held->second, touch.Position);
            if (touch.Action != TouchAction::Move) {
                Fingers::Lift(held->second);
                _fingerOfTouch.erase(held);
            }
        }
        if (touch.Action == TouchAction::Down)
            _fingerOfTouch[touch.Id] = Fingers::Touch(touch.Position);
    }

    void Apply(const HoverEvent& hover) { Mouse = hover.Position; }
    void Apply(const WheelEvent& wheel) { Wheel += wheel.Steps; }
    void Apply(const TextEvent& text) { Edited.Invoke(text); }

    void Apply(const KeyEvent& key) {
        // The key's state changes first, so a listener to `Edited` that asks `Keys` sees this
        // press counted.
        Keys::Apply(key);
        if (key.Action != KeyAction::Release)
            Edited.Invoke(key);
    }

    void Apply(const ReleaseAllEvent&) {
        // Emptying the map makes later events for these touches find no finger, until a new
        // `Down`. The fingers lift where they last were.
        for (const auto& [touch, finger] : std::exchange(_fingerOfTouch, {}))
            Fingers::Lift(finger);
        for (const auto& key : EnumEntries<Key>) {
            if (Keys::IsHeld(key.Value))
                Keys::Apply({key.Value, KeyAction::Release});
        }
    }

    std::vector<InputEvent> _taken;
    std::map<std::int64_t, int> _fingerOfTouch;
};

const Subscription everyFrame = Scheduler::EveryFrame(FramePhase::Input, [] { RunGlobal<InputQueue>().Process(); });

} // namespace

// Nothing changes until the next `Process`, so code that asks for the state right after posting
// still sees the old one.
void Input::Post(InputEvent event) {
    RunGlobal<InputQueue>().Waiting.push_back(std::move(event));
}

std::optional<glm::vec2> Input::MousePosition() {
    return RunGlobal<InputQueue>().Mouse;
}

glm::vec2 Input::Wheel() {
    return RunGlobal<InputQueue>().Wheel;
}

const Event<InputEvent>& Input::Edited() {
    return RunGlobal<InputQueue>().Edited;
}

const Event<>& Input::Processed() {
    return Global<Systems>().Processed;
}

} // namespace backline
