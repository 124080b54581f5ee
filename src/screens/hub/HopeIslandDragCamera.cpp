/*
 * Moves the hub's camera sideways with the fingers that began on the island or on nothing. Each
 * frame LateUpdate gathers those fingers, adds their movement to a remaining distance, travels
 * part of it, and then corrects the position against the bounds. What is left carries over to the
 * next frame, which gives the glide after a release. The shared state lets other code switch
 * scrolling off and tells buttons whether a click should count.
 */
#include "screens/hub/HopeIslandDragCamera.h"

#include "platform/base/Clock.h"
#include "platform/base/Global.h"
#include "platform/base/Ranges.h"
#include "platform/canvas/pointer/HitTest.h"
#include "platform/render/Camera.h"

namespace backline {
namespace {

/// In world units.
constexpr float LongestClickDrag = 0.5f;

} // namespace

BACKLINE_MEMBERS(HopeIslandDragCamera, Sensitivity, Dampening, Inertia, minX, maxX, snapDistance, snapDuration,
                 _island);

HopeIslandDragCamera::Shared& HopeIslandDragCamera::Scrolling() {
    return RunGlobal<Shared>();
}

void HopeIslandDragCamera::LateUpdate() {
    if (!Scrolling().IsScrollingEnable)
        return;
    GatherFingers();
    if (!_fingers.empty()) {
        // A finger takes over from a spring-back that is still running; otherwise both would set
        // the position.
        _snap.Kill();
        const auto& camera = Owner().Require<Camera>();
        const float from = camera.ScreenToWorld(Fingers::LastScreenCenter(_fingers), 0).x;
        const float to = camera.ScreenToWorld(Fingers::ScreenCenter(_fingers), 0).x;
        // Subtracted because the camera moves against the finger, so that the island seems to
        // follow it: from 2 to 3 in world units, at a sensitivity of 1, takes 1 off.
        _remaining -= (to - from) * Sensitivity;
    }

    // The damping factor is the share travelled in this frame. With 2 remaining and a factor of
    // 0.25, 1.5 is left and the camera moves by 0.5.
    float remaining = _remaining * (1 - Fingers::DampenFactor(Dampening, Clock::DeltaTime()));
    MoveTo(Owner().Position().x + _remaining - remaining);
    // After a release, inertia puts back part of what was just travelled: with 1.5 left out of 2
    // and an inertia of 0.5, 1.75 carries over.
    if (_fingers.empty() && Inertia > 0 && Dampening > 0)
        remaining = std::lerp(remaining, _remaining, Inertia);
    // At a bound the leftover is dropped, or it would go on pushing the camera outwards.
    _remaining = KeepInBounds() ? remaining : 0;

    if (std::ranges::any_of(_fingers, [](const Finger& finger) { return finger.Down || finger.Up; }))
        _recordedX = Owner().Position().x;
    // Judged after the move. Lifting a finger also records the position, which allows clicks
    // again, so a click handled earlier in that frame still sees the value from the drag.
    Scrolling().CanButtonClick = std::abs(Owner().Position().x - _recordedX) <= LongestClickDrag;
}

void HopeIslandDragCamera::GatherFingers() {
    const auto scrolls = [this](const Finger& finger) {
        // Only the first touch is tested for what lies under it. Later frames look the finger up
        // in the previous list, so it may slide over a button and keep scrolling, while one that
        // began elsewhere cannot join. The old list must therefore stay intact until the new one
        // is complete.
        if (!finger.Down)
            return Contains(_fingers, finger.Index, &Finger::Index);
        const Object* touched = HitTest(finger.StartScreenPosition);
        return !touched || touched->IsWithin(*_island);
    };
    std::vector<Finger> fingers;
    std::ranges::copy_if(Fingers::All(), std::back_inserter(fingers), scrolls);
    _fingers = std::move(fingers);
}

bool HopeIslandDragCamera::KeepInBounds() {
    const float halfView = Owner().Require<Camera>().HalfExtent().x;
    // The bounds are for the edges of the view, the position is its centre. With bounds of -10 and
    // 10 and a half view of 4, the centre may go from -6 to 6.
    const float lowest = minX + halfView;
    const float highest = maxX - halfView;
    const float x = Owner().Position().x;
    if (x > lowest && x < highest)
        return true;

    // With so little room, a spring-back from one bound would reach or pass the other, so the
    // camera is centred. For a snapDistance that is not negative, this also catches a view wider
    // than the bounds, where the limits cross and std::clamp must not be called.
    if (highest - lowest <= snapDistance) {
        MoveTo((minX + maxX) / 2);
        return false;
    }
    const float bound = std::clamp(x, lowest, highest);
    MoveTo(bound);
    // Starts only once the fingers are gone, and not again while it plays, as its first steps may
    // still lie on the bound. From a lowest position of -6 with a snapDistance of 1, it comes to
    // rest at -5.
    if (_fingers.empty() && !_snap.IsPlaying()) {
        const float rest = x <= lowest ? bound + snapDistance : bound - snapDistance;
        _snap.To(bound, rest, snapDuration, [this](float value) { MoveTo(value); });
    }
    return false;
}

void HopeIslandDragCamera::MoveTo(float x) const {
    // The other two axes are written as 0 at each move, so an offset given to this object on them
    // would be lost.
    Owner().SetPosition({x, 0, 0});
}

} // namespace backline
