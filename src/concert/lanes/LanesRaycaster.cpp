/*
 * Finds by raycast which lane each finger is over, and turns that into hit, tap and swipe calls on
 * the lanes. `LateUpdate` first turns this frame's contacts into last frame's and forgets the
 * fingers that are gone. It then offers each unused slide to the lanes that the finger has
 * touched, and records the lane now under it. Last, it compares both frames to tell each lane
 * whether a hit starts, continues or ends.
 */
#include "concert/lanes/LanesRaycaster.h"

#include "concert/lanes/RhythmGameLane.h"
#include "platform/base/Log.h"
#include "platform/base/Ranges.h"
#include "platform/input/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/ContentCheck.h"

namespace backline {
namespace {

constexpr Logger Log{"LanesRaycaster"};
constexpr float RayLength = 100;

float SlideAngle(const Finger& finger) {
    const glm::vec2 way = finger.ScreenPosition - finger.StartScreenPosition;
    // With x before y, the angle runs clockwise from straight up: up is 0, right is 90 and left is
    // -90.
    return glm::degrees(std::atan2(way.x, way.y));
}

} // namespace

BACKLINE_MEMBERS(LanesRaycaster, FieldCamera, Lanes, LanesAngleDeviation, SwipeDetectors);

bool SwipeDetectionInfo::Covers(float angle) const {
    // Takes the short way round the circle, so a target of 0 and an angle of 350 are 10 apart, not
    // 350.
    const float error = std::remainder(TargetAngle - angle, 360.0f);
    // Only one end is included, so that arcs that meet do not both claim the border: with arcs 45
    // wide around 0 and 45, an angle of 22.5 belongs to the first.
    return -ArcVariance / 2 <= error && error < ArcVariance / 2;
}

void SwipeDetectionInfo::MapFields(FieldMap& fields) {
    fields("AssociatedDirection", AssociatedDirection)("TargetAngle", TargetAngle)("ArcVariance", ArcVariance);
}

const SwipeDetectionInfo* LanesRaycaster::FindDetectorForLane(const Finger& finger, int inputIndex) const {
    // `KeyFingers` subtracts the same deviation when it makes a slide: at a deviation of 10, a
    // flick to 45 goes out at 35 and reads as 45 again here.
    const float angle = SlideAngle(finger) + LanesAngleDeviation.at(inputIndex);
    const auto found = std::ranges::find_if(SwipeDetectors, [&](const auto& arc) { return arc.Covers(angle); });
    return found == SwipeDetectors.end() ? nullptr : &*found;
}

bool LanesRaycaster::SwipeIsValid(const Finger& finger, const SwipeDetectionInfo& detector) {
    // A negative variance accepts a slide in any direction.
    return detector.ArcVariance < 0 || detector.Covers(SlideAngle(finger));
}

glm::vec2 LanesRaycaster::ScreenPositionOf(int inputIndex) const {
    return FieldCamera->WorldToScreen(Lanes.at(inputIndex)->InputCircle->WorldPosition());
}

void LanesRaycaster::Check(ContentCheck& check) {
    if (LanesAngleDeviation.size() != Lanes.size())
        check.Fail("LanesAngleDeviation needs one angle for each lane");
}

void LanesRaycaster::OnCreate() {
    // Keeps the order of `Lanes`, so one input index serves both lists.
    for (const auto& lane : Lanes)
        _laneStates.push_back({.Area = lane->Owner().GetInChildren<Collider>(Search::IncludeInactive)});
}

void LanesRaycaster::LateUpdate() {
    const auto fingers = Use.GetFingers();
    for (LaneState& lane : _laneStates)
        lane.HitLaneLastFrame = std::exchange(lane.FingerThisFrame, std::nullopt).has_value();
    std::erase_if(_fingers, [&](const FingerState& known) { return !Contains(fingers, known.Index, &Finger::Index); });

    for (const Finger& finger : fingers) {
        // Comes before this frame's lane is recorded, so a lane that the finger has just entered
        // gets the slide from the next frame on.
        if (auto* state = FindFinger(finger.Index); state && finger.Slide && !state->IsSlideUsedUp)
            ProcessSlide(finger, *state);
        if (const auto inputIndex = LaneUnder(finger))
            ProcessFingerOnTopOfTheLane(finger, *inputIndex);
    }
    // Waits until all fingers are recorded, so a lane that passes from one finger to another sees
    // a continued hit, not an end and a start.
    for (int inputIndex = 0; inputIndex < std::ssize(Lanes); ++inputIndex)
        NotifyLane(inputIndex);
}

// Once a lane accepts the slide, `LateUpdate` no longer calls this for that finger.
void LanesRaycaster::ProcessSlide(const Finger& finger, FingerState& state) {
    // Lanes that the finger has reached since the last frame get the direction in which it set out.
    while (state.Slide && !state.IsSlideUsedUp && state.SwipedLaneCount < state.TouchedLanes.size())
        state.IsSlideUsedUp = Lanes[state.TouchedLanes[state.SwipedLaneCount++]]->OnSwiped(*state.Slide);

    // Then all of them get its present one, so that a slide takes a flick that has only now come within reach.
    for (const int inputIndex : state.TouchedLanes) {
        const auto* detector = FindDetectorForLane(finger, inputIndex);
        if (!detector) {
            Log.Error("Something went wrong, cannot calculate swipe direction");
            break;
        }
        // Keeps the first direction found, which lanes reached later are offered before the
        // present one.
        state.Slide = state.Slide.value_or(detector->AssociatedDirection);
        if (Lanes[inputIndex]->OnSwiped(detector->AssociatedDirection)) {
            state.IsSlideUsedUp = true;
            break;
        }
    }
    state.SwipedLaneCount = state.TouchedLanes.size();
}

std::optional<int> LanesRaycaster::LaneUnder(const Finger& finger) const {
    const auto hit = Physics::Raycast(FieldCamera->ScreenToRay(finger.ScreenPosition), RayLength);
    for (int inputIndex = 0; hit && inputIndex < std::ssize(_laneStates); ++inputIndex) {
        if (_laneStates[inputIndex].Area.Get() == hit->Collider)
            return inputIndex;
    }
    // Reached when the ray hits nothing, or hits a collider that is not a lane's.
    return std::nullopt;
}

void LanesRaycaster::ProcessFingerOnTopOfTheLane(const Finger& finger, int inputIndex) {
    // With two fingers on one lane, the later one takes the slot and the lane still sees a single
    // hit.
    _laneStates[inputIndex].FingerThisFrame = finger.Index;
    FingerState* state = FindFinger(finger.Index);
    if (!state)
        state = &_fingers.emplace_back(FingerState{.Index = finger.Index});
    // Lanes stay in the order of first touch, which the tap in `NotifyLane` relies on.
    if (!Contains(state->TouchedLanes, inputIndex))
        state->TouchedLanes.push_back(inputIndex);
}

void LanesRaycaster::NotifyLane(int inputIndex) {
    const LaneState& state = _laneStates[inputIndex];
    RhythmGameLane& lane = *Lanes[inputIndex];
    if (!state.FingerThisFrame) {
        if (state.HitLaneLastFrame)
            lane.OnHitEnded();
    } else if (state.HitLaneLastFrame) {
        lane.OnHitContinued();
    } else {
        lane.OnHitStarted();
        // The finger is known here, because the slot is filled only where its state is found or
        // added.
        FingerState& finger = *FindFinger(*state.FingerThisFrame);
        // A finger taps once, and only on the first lane that it touched: sliding from lane 0 to
        // lane 1 starts a hit on lane 1 without a tap.
        if (finger.TouchedLanes.front() == inputIndex && !std::exchange(finger.HasTapped, true))
            lane.OnTapped();
    }
}

// The pointer goes into a vector, so it holds only until `_fingers` grows or loses an entry.
LanesRaycaster::FingerState* LanesRaycaster::FindFinger(int index) {
    const auto found = std::ranges::find(_fingers, index, &FingerState::Index);
    return found == _fingers.end() ? nullptr : &*found;
}

} // namespace backline
