/*
 * Keeps the list of fingers and tells listeners about presses, taps and gestures. A frame runs in
 * a fixed order: `BeginFrame` drops the lifted fingers and ages the rest, `Touch`, `Move` and
 * `Lift` then change the list, and `RaiseEvents` reports the result. The state is shared through
 * one `Hand`, except for the interface test, which is held apart. Fingers are known outside by
 * index, because their places in the list shift as others come and go.
 */
#include "platform/input/Fingers.h"

#include "platform/base/Exception.h"
#include "platform/base/Global.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace backline {
namespace {

constexpr float ReferenceDensity = 200;
// A mouse click is often slower than a tap on glass.
constexpr float LongestTapSeconds = 0.5f;

struct Hand {
    std::vector<Finger> Fingers;
    /// What listeners are shown, since they may put down fingers of their own.
    std::vector<Finger> Snapshot;
    int NextIndex = 0;
    float SwipeThreshold = 100;
    float Density = 0;
    Event<Finger> Down;
    Event<Finger> Tap;
    Event<std::span<const Finger>> Gesture;
};

/// Set once, by the canvas's pointer router.
struct GuiTest {
    bool (*IsOverGui)(glm::vec2) = nullptr;
};

// The reference holds only until the list changes again. All three positions start out equal, so a
// new finger has a delta of zero.
Finger& AddFinger(glm::vec2 position) {
    auto& hand = RunGlobal<Hand>();
    return hand.Fingers.emplace_back(Finger{.Index = hand.NextIndex++,
                                            .StartScreenPosition = position,
                                            .LastScreenPosition = position,
                                            .ScreenPosition = position,
                                            .Down = true});
}

// A lifted finger stays in the list until the next `BeginFrame`, but counts as gone here, so
// nothing moves it after its end.
Finger* FindHeld(int index) {
    auto& fingers = RunGlobal<Hand>().Fingers;
    const auto found = std::ranges::find(fingers, index, &Finger::Index);
    return found == fingers.end() || found->Up ? nullptr : &*found;
}

// The member pointer picks which position is averaged. No fingers give zero instead of a division
// by zero.
glm::vec2 Average(std::span<const Finger> fingers, glm::vec2 Finger::*position) {
    glm::vec2 sum{};
    for (const auto& finger : fingers)
        sum += finger.*position;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

} // namespace

bool Finger::IsOverGui() const {
    const auto test = Global<GuiTest>().IsOverGui;
    return !IsVirtual && test && test(ScreenPosition);
}

// The remembered flag describes the start of the touch, while `IsOverGui` runs the test again at
// the present position, and only when the filter asks for it.
bool FingerFilter::Accepts(const Finger& finger) const {
    return !(IgnoreStartedOverGui && finger.StartedOverGui) && !(IgnoreIsOverGui && finger.IsOverGui());
}

std::span<const Finger> FingerFilter::GetFingers() {
    _accepted.clear();
    for (const auto& finger : Fingers::All()) {
        if (Accepts(finger))
            _accepted.push_back(finger);
    }
    return _accepted;
}

namespace Fingers {

// A view of the live list: `Press` or `Touch` may move its storage, so a loop that can lead to
// either must go by index and copy the finger.
std::span<const Finger> All() {
    return RunGlobal<Hand>().Fingers;
}

const Event<Finger>& OnFingerDown() {
    return RunGlobal<Hand>().Down;
}

const Event<Finger>& OnFingerTap() {
    return RunGlobal<Hand>().Tap;
}

const Event<std::span<const Finger>>& OnGesture() {
    return RunGlobal<Hand>().Gesture;
}

float SwipeThreshold() {
    return RunGlobal<Hand>().SwipeThreshold;
}

void SetSwipeThreshold(float threshold) {
    RunGlobal<Hand>().SwipeThreshold = threshold;
}

float ScalingFactor() {
    const float density = RunGlobal<Hand>().Density;
    // At a density of 400 the factor is 0.5, so 100 screen pixels count as 50. An unknown density
    // leaves pixels as they are.
    return density > 0 ? ReferenceDensity / density : 1;
}

void SetScreenDensity(float density) {
    RunGlobal<Hand>().Density = density;
}

glm::vec2 ScreenCenter(std::span<const Finger> fingers) {
    return Average(fingers, &Finger::ScreenPosition);
}

glm::vec2 LastScreenCenter(std::span<const Finger> fingers) {
    return Average(fingers, &Finger::LastScreenPosition);
}

// The exponential makes the result independent of the frame rate: two steps of 0.05 seconds leave
// as much as one of 0.1. With a dampening of 10, 0.1 seconds covers about 0.63 of the way, and a
// dampening of 0 covers none.
float DampenFactor(float dampening, float seconds) {
    return dampening < 0 ? 1 : 1 - std::exp(-dampening * seconds);
}

int Press(glm::vec2 position) {
    auto& finger = AddFinger(position);
    finger.IsVirtual = true;
    return finger.Index;
}

void Move(int index, glm::vec2 position) {
    if (auto* finger = FindHeld(index)) {
        finger->ScreenPosition = position;
        // `Slide` is never cleared, so a finger that returns to its start still does not count as
        // a tap.
        if (glm::distance(position, finger->StartScreenPosition) * ScalingFactor() >= SwipeThreshold())
            finger->Slide = true;
    }
}

void SlideInPlace(int index, glm::vec2 direction) {
    if (auto* finger = FindHeld(index)) {
        // Undoes the scaling of `Move`, so that the distance comes to the threshold. With a
        // threshold of 100 and a factor of 0.5, the start goes back 200 screen pixels.
        finger->StartScreenPosition = finger->ScreenPosition - direction * SwipeThreshold() / ScalingFactor();
        finger->Slide = true;
    }
}

void Lift(int index) {
    if (auto* finger = FindHeld(index))
        finger->Up = true;
}

void SetGuiTest(bool (*isOverGui)(glm::vec2)) {
    Global<GuiTest>().IsOverGui = isOverGui;
}

// Must come before the frame's own touches, or it would clear their `Down`. Saving the last
// position here makes `ScreenDelta` cover all the moves that follow in the frame.
void BeginFrame(float seconds) {
    auto& fingers = RunGlobal<Hand>().Fingers;
    std::erase_if(fingers, [](const Finger& finger) { return finger.Up; });
    for (auto& finger : fingers) {
        finger.Down = false;
        finger.LastScreenPosition = finger.ScreenPosition;
        finger.Age += seconds;
    }
}

int Touch(glm::vec2 position) {
    auto& finger = AddFinger(position);
    // Tested once, where the finger lands, and kept even if it later leaves the interface.
    finger.StartedOverGui = finger.IsOverGui();
    return finger.Index;
}

void RaiseEvents() {
    auto& hand = RunGlobal<Hand>();
    hand.Snapshot = hand.Fingers;
    for (const auto& finger : hand.Snapshot) {
        if (finger.Down)
            RunIsolated([&] { hand.Down.Invoke(finger); });
        // A finger that touches and lifts within one frame has an age of 0, so it raises `Down`
        // and then `Tap`.
        if (finger.Up && !finger.Slide && finger.Age <= LongestTapSeconds)
            RunIsolated([&] { hand.Tap.Invoke(finger); });
    }
    if (!hand.Snapshot.empty())
        RunIsolated([&] { hand.Gesture.Invoke(hand.Snapshot); });
}

} // namespace Fingers
} // namespace backline
