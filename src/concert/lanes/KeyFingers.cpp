#include "concert/lanes/KeyFingers.h"

#include "concert/lanes/GestureFrets.h"
#include "concert/lanes/LanesRaycaster.h"
#include "platform/base/Clock.h"

namespace backline {

BACKLINE_MEMBERS(KeyFingers, Lanes, Swipes, KeysInUse);

void KeyFingers::OnCreate() {
    _raycaster = Owner().Require<LanesRaycaster>();
    _states.resize(Lanes.size());
    Own(Fingers::OnFingerDown().Subscribe([this](const Finger& finger) {
        if (!finger.IsVirtual && !finger.StartedOverGui)
            SetKeysInUse(false);
    }));
}

void KeyFingers::OnDisable() {
    for (LaneState& lane : _states) {
        if (!lane.Strokes.empty() && lane.Strokes.front().Finger)
            Fingers::Lift(*lane.Strokes.front().Finger);
        lane.Strokes.clear();
    }
}

void KeyFingers::Update() {
    for (const KeyEvent& event : Keys::Events()) {
        if (event.Action == KeyAction::Press)
            Press(event.Code);
        else if (event.Action == KeyAction::Release)
            Release(event.Code);
    }
    for (int inputIndex = 0; inputIndex < std::ssize(_states); ++inputIndex)
        Advance(inputIndex);
}

void KeyFingers::Press(Key key) {
    if (const auto swipe = std::ranges::find(Swipes, key, &SwipeKey::Code); swipe != Swipes.end())
        return SwipeNewest(swipe->Direction);
    const auto keys = std::ranges::find_if(
        Lanes, [&](const LaneKeys& lane) { return key == lane.Touch || key == lane.FlickUp || key == lane.FlickDown; });
    if (keys == Lanes.end())
        return;

    Stroke stroke{.Code = key, .Number = ++_pressCount};
    if (key != keys->Touch) {
        stroke.Swipe = key == keys->FlickUp ? GestureDirection::North : GestureDirection::South;
        // A slide that stayed down would use up the lane's next note.
        stroke.IsReleased = true;
    } else if (const auto held = std::ranges::find_if(Swipes, Keys::IsHeld, &SwipeKey::Code); held != Swipes.end()) {
        stroke.Swipe = held->Direction;
    }

    // A lane takes no tap while it is held, so a key that is still down makes way.
    auto& strokes = _states[keys - Lanes.begin()].Strokes;
    for (Stroke& earlier : strokes)
        earlier.IsReleased = true;
    strokes.push_back(stroke);
    SetKeysInUse(true);
}

void KeyFingers::Release(Key key) {
    for (LaneState& lane : _states) {
        for (Stroke& stroke : lane.Strokes)
            stroke.IsReleased = stroke.IsReleased || stroke.Code == key;
    }
}

void KeyFingers::SwipeNewest(GestureDirection direction) {
    Stroke* newest = nullptr;
    for (LaneState& lane : _states) {
        if (!lane.Strokes.empty() && (!newest || lane.Strokes.back().Number > newest->Number))
            newest = &lane.Strokes.back();
    }
    if (newest)
        newest->Swipe = direction;
}

void KeyFingers::Advance(int inputIndex) {
    LaneState& lane = _states[inputIndex];
    if (lane.Strokes.empty() || Clock::Frame() < lane.FreeFromFrame)
        return;

    // The touch and the swipe take a frame each, since a finger swipes only lanes that it was over before.
    Stroke& stroke = lane.Strokes.front();
    if (!stroke.Finger) {
        stroke.Finger = Fingers::Press(_raycaster->ScreenPositionOf(inputIndex));
    } else if (const auto swipe = std::exchange(stroke.Swipe, std::nullopt)) {
        const float angle = glm::radians(DegreesOf(*swipe) - _raycaster->LanesAngleDeviation.at(inputIndex));
        Fingers::SlideInPlace(*stroke.Finger, {std::sin(angle), std::cos(angle)});
    }

    if (stroke.IsReleased && !stroke.Swipe) {
        Fingers::Lift(*stroke.Finger);
        lane.Strokes.erase(lane.Strokes.begin());
        // A lifted finger still counts in this frame, and the lane must then see a frame without one.
        lane.FreeFromFrame = Clock::Frame() + 2;
    }
}

void KeyFingers::SetKeysInUse(bool inUse) {
    if (std::exchange(_keysInUse, inUse) != inUse)
        KeysInUse.Invoke(inUse);
}

} // namespace backline
