/*
 * Animates the globe between poses and links it to the world map's properties. The binding stores
 * a focus, and a trigger or an entry starts a move from the current pose, which Update then
 * advances by one stride a frame. Speed depends on time and distance covered, zoom on distance
 * alone. Entries and turns to a city end in SnapToFocus, exits in CompleteExit, and each reports
 * back through the binding.
 */
#include "screens/worldmap/globe/WorldMapGlobeController.h"

#include "platform/base/Clock.h"
#include "platform/render/Camera.h"
#include "screens/worldmap/globe/WorldMapHelpers.h"

namespace backline {
namespace {

float Cubed(float value) {
    return value * value * value;
}

/// A vector that the world map has not set yet arrives as (0, 0).
bool IsSet(glm::vec2 vector) {
    // The length is compared squared, so 1e-10 stands for a length of 1e-5.
    return glm::dot(vector, vector) >= 1e-10f;
}

} // namespace

BACKLINE_MEMBERS(WorldMapGlobeController, _globeX, _globeY, _binding, _maxSpeed, _minScrollSpeed, _accelerationTime,
                 _maxZoomCoefficent, _exitEntryZoomCoefficent, _lonStartOffset, _latStart, _earlyExitDistaneRemaining);
BACKLINE_MEMBERS(WorldMapControllerBinding, MoveToNodeCompleteCallback, ExitAnimationCompleteCallback,
                 SnapToEntryRotationPath, FocusOnCoordinatesTriggerPath, StartExitAnimationPath, SnapToFocusPath);

void WorldMapGlobeController::SnapToFocus() {
    CancelMove();
    SetPose(_focusCoordinates);
    _binding->MoveToNodeComplete();
}

void WorldMapGlobeController::SnapToEntryCoordinates(glm::vec2 nodeCoordinates) {
    SetPose({nodeCoordinates.y + _lonStartOffset, _latStart});
}

void WorldMapGlobeController::PlayExitAnimation() {
    // The offset is subtracted here and added on entry, so the globe leaves in the direction it
    // came: with an offset of 60, it enters from yaw 70 to 10 and exits towards -50.
    _focusCoordinates = {Pose().x - _lonStartOffset, _latStart};
    RotateGlobeToFocus(MapAnimationType::Exit);
}

void WorldMapGlobeController::RotateGlobeToFocus(MapAnimationType type) {
    // Must precede reading the camera's size below, or the zoom of an interrupted move would
    // become part of the base.
    CancelMove();
    const glm::vec2 totalChange = TotalVectorToFocus();
    const float length = glm::length(totalChange);
    // Already there: dividing by this length would give no direction.
    if (length == 0)
        return Finish(type);
    _baseZoom = Camera::Main()->OrthographicSize;
    Step(_move.emplace(Move{type, totalChange / length, length, length}));
}

glm::vec2 WorldMapGlobeController::TotalVectorToFocus() const {
    const glm::vec2 change = _focusCoordinates - Pose();
    // From yaw 170 to -170 the plain change is -340, which becomes 20.
    return {std::remainder(change.x, 360.0f), change.y};
}

float WorldMapGlobeController::GetCurrentZoom(float totalDistance, float distanceRemaining,
                                              MapAnimationType type) const {
    const float factor = type == MapAnimationType::Node ? 1 : _exitEntryZoomCoefficent;
    // A parabola over the distance: a Node move of 100 degrees peaks at 3 with the default
    // coefficient, and has 2.25 with 25 degrees left.
    const float peak = factor * _maxZoomCoefficent * totalDistance;
    const float fromMiddle = 2 * distanceRemaining / totalDistance - 1;
    return peak - fromMiddle * fromMiddle * peak;
}

void WorldMapGlobeController::Update() {
    if (!_move)
        return;
    // The move carries on after this early report; CompleteExit keeps it from being reported again
    // at the end.
    if (_move->Type == MapAnimationType::Exit && _move->Remaining < _earlyExitDistaneRemaining)
        CompleteExit();
    _move->TimeElapsed += Clock::DeltaTime();
    Step(*_move);
}

void WorldMapGlobeController::Step(Move& move) {
    // An exit is the first half of a zoom twice as long, and an entry the second.
    const float zoomLength = move.Type == MapAnimationType::Node ? move.Length : 2 * move.Length;
    const float zoomRemaining = move.Remaining + (move.Type == MapAnimationType::Exit ? move.Length : 0);
    SetZoom(GetCurrentZoom(zoomLength, zoomRemaining, move.Type));

    const float stride = GetCurrentSpeed(move.Length, move.Remaining, move.TimeElapsed) * Clock::DeltaTime();
    SetPose(Pose() + stride * move.Direction);
    // Finish destroys the move that this reference points to, so nothing may touch it afterwards.
    if (stride >= move.Remaining)
        return Finish(move.Type);
    // Counted down, not measured: the angles' rounding would hide the first slow strides, or reverse them.
    move.Remaining -= stride;
}

float WorldMapGlobeController::GetCurrentSpeed(float totalDistance, float distanceRemaining, float timeElapsed) {
    const float ramp = timeElapsed / _accelerationTime;
    const float covered = totalDistance - distanceRemaining;
    float share = 1;
    // Speeds up for the first half at most. One second into a ramp of two, the share is 0.125, or
    // 3.75 degrees a second. The first step of a move lands here and clears what the last one
    // left.
    if (covered / totalDistance <= 0.5f && ramp <= 1) {
        share = Cubed(ramp);
        _accelerationDistance = covered;
        _accelerationCutOffPercent = 0;
        _decelerating = false;
    } else if (_decelerating || ramp < 1 || distanceRemaining <= _accelerationDistance) {
        if (!std::exchange(_decelerating, true)) {
            _decelerationStartedAt = timeElapsed;
            // A ramp cut short at 0.75 gives 0.25 here, so slowing begins at 0.75 cubed, the speed
            // just reached, without a jump.
            _accelerationCutOffPercent = std::max(1 - ramp, 0.0f);
        }
        share = Cubed(1 - ((timeElapsed - _decelerationStartedAt) / _accelerationTime + _accelerationCutOffPercent));
    }
    // The share can fall to zero or below before the distance is used up; the minimum keeps the
    // globe creeping to its goal.
    return std::max(_maxSpeed * share, _minScrollSpeed);
}

void WorldMapGlobeController::Finish(MapAnimationType type) {
    if (type != MapAnimationType::Exit)
        return SnapToFocus();
    // Not CancelMove, which would drop the zoom just as the exit has it at its peak.
    _move.reset();
    CompleteExit();
}

void WorldMapGlobeController::CancelMove() {
    // Only a move sets the base size; without one, this could write a size of 0 to the camera.
    if (std::exchange(_move, std::nullopt))
        SetZoom(0);
}

void WorldMapGlobeController::CompleteExit() {
    if (!std::exchange(_exitAnimationComplete, true))
        _binding->ExitAnimationComplete();
}

void WorldMapGlobeController::SetZoom(float zoom) const {
    Camera::Main()->OrthographicSize = _baseZoom + zoom;
}

void WorldMapControllerBinding::Bind(BindingSet& set) {
    PropertyBinding::Bind(set);
    set.Command(Wrap(MoveToNodeCompleteCallback), _moveToNodeCompleteEvent);
    set.Command(Wrap(ExitAnimationCompleteCallback), _exitAnimationCompleteEvent);
    set.OneWay<glm::vec2>(Wrap(SnapToEntryRotationPath), [this](glm::vec2 place) { SetStartRotation(place); });
    set.OneWay<glm::vec2>(Wrap(SnapToFocusPath), [this](glm::vec2 focus) { SnapToFocus(focus); });
    set.Trigger(Wrap(StartExitAnimationPath), [this] { StartExitAnimation(); });
    set.Trigger(Wrap(FocusOnCoordinatesTriggerPath), [this] { MoveToFocusCoordinates(); });
}

void WorldMapControllerBinding::PropertyUpdated(const glm::vec2& focus) {
    // Only stored: the globe stays still until the trigger arrives.
    if (IsSet(focus))
        Target().SetFocusCoordinates(focus);
}

void WorldMapControllerBinding::SnapToFocus(glm::vec2 focus) {
    if (!IsSet(focus))
        return;
    Target().SetFocusCoordinates(focus);
    Target().SnapToFocus();
}

void WorldMapControllerBinding::SetStartRotation(glm::vec2 coordinates) {
    if (!IsSet(coordinates))
        return;
    // The starting pose comes first, since the entry measures its way from the current pose to the
    // focus.
    Target().SnapToEntryCoordinates(coordinates);
    Target().SetFocusCoordinates(WorldMapHelpers::PoseShowing(coordinates));
    Target().PlayEntryAnimation();
}

} // namespace backline
