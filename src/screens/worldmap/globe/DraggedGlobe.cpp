/*
 * Turns finger movement into yaw and tilt. A gesture that passes the checks is added to the pose
 * read back from the two objects, and the tilt is then capped. SetPose itself applies no cap, so
 * other callers may go beyond it.
 */
#include "screens/worldmap/globe/DraggedGlobe.h"

namespace backline {

BACKLINE_MEMBERS(DraggedGlobe, IgnoreStartedOverGui, IgnoreIsOverGui, speedMultiplier, _southPoleTiltCap,
                 _northPoleTiltCap);

void DraggedGlobe::HandleGesture(std::span<const Finger> fingers) {
    const auto belongsToGui = [this](const Finger& finger) {
        return (IgnoreStartedOverGui && finger.StartedOverGui) || (IgnoreIsOverGui && finger.IsOverGui());
    };
    if (!CanBeDragged() || std::ranges::any_of(fingers, belongsToGui))
        return;
    if (const glm::vec2 delta = Fingers::ScreenDelta(fingers); delta != glm::vec2(0))
        Manipulate(delta.x, delta.y);
}

void DraggedGlobe::Manipulate(float deltaX, float deltaY) {
    SetPose(Pose() + speedMultiplier * glm::vec2(-deltaX, deltaY));
    CapWorldTilt();
}

void DraggedGlobe::CapWorldTilt() {
    const glm::vec2 pose = Pose();
    // Tilt is minus the latitude, so the northern cap is the negative bound: by default -45
    // becomes -40.
    SetPose({pose.x, std::clamp(pose.y, -_northPoleTiltCap, _southPoleTiltCap)});
}

glm::vec2 DraggedGlobe::Pose() const {
    // An angle read as 350 becomes -10; unfolded, the clamp would throw a slight northward tilt to
    // the southern cap.
    const auto folded = [](float angle) { return angle > 180 ? angle - 360 : angle; };
    return {folded(Spinning().Rotation().y), folded(Tilting().Rotation().z)};
}

void DraggedGlobe::OnEnable() {
    OwnWhileEnabled(Fingers::OnGesture().Subscribe([this](std::span<const Finger> all) { HandleGesture(all); }));
}

void DraggedGlobe::SetPose(glm::vec2 pose) {
    Spinning().SetRotation({0, pose.x, 0});
    Tilting().SetRotation({0, 0, pose.y});
}

} // namespace backline
