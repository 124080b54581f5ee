#pragma once

#include "screens/worldmap/globe/DraggedGlobe.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

class Camera;
class WorldMapControllerBinding;

/// Turns the globe to a focus pose, speeding up and slowing down, while the main camera draws back and returns.
class WorldMapGlobeController : public DraggedGlobe {
    BACKLINE_TYPE(DraggedGlobe);

public:
    enum class MapAnimationType { Entry, Exit, Node };

    void SetFocusCoordinates(glm::vec2 pose) { _focusCoordinates = pose; }
    /// Counts as an arrival.
    void SnapToFocus();
    /// Takes the pose from which the entry to that (latitude, longitude) begins.
    void SnapToEntryCoordinates(glm::vec2 nodeCoordinates);

    void PlayEntryAnimation() { RotateGlobeToFocus(MapAnimationType::Entry); }
    void FocusOnCoordinates() { RotateGlobeToFocus(MapAnimationType::Node); }
    void PlayExitAnimation();
    /// Replaces a move that is under way.
    void RotateGlobeToFocus(MapAnimationType type);

    /// The yaw goes the short way round.
    glm::vec2 TotalVectorToFocus() const;
    /// What is added to the camera's size: nothing at either end, and most half way.
    float GetCurrentZoom(float totalDistance, float distanceRemaining, MapAnimationType type) const;

private:
    struct Move {
        MapAnimationType Type{};
        glm::vec2 Direction{0};
        float Length = 0;
        float Remaining = 0;
        float TimeElapsed = 0;
    };

    Object& Spinning() const override { return *_globeY; }
    Object& Tilting() const override { return *_globeX; }
    bool CanBeDragged() const override { return !_move; }

    void Update() override;
    void Step(Move& move);
    float GetCurrentSpeed(float totalDistance, float distanceRemaining, float timeElapsed);
    void Finish(MapAnimationType type);
    void CancelMove();
    void CompleteExit();
    void SetZoom(float zoom) const;

    Handle<Object> _globeX;
    Handle<Object> _globeY;
    Handle<WorldMapControllerBinding> _binding;

    /// Degrees a second.
    float _maxSpeed = 30;
    float _minScrollSpeed = 0.01f;
    float _accelerationTime = 2;
    /// The peak zoom for each degree of travel.
    float _maxZoomCoefficent = 0.03f;
    float _exitEntryZoomCoefficent = 2;
    float _lonStartOffset = 0;
    float _latStart = 0;
    /// An exit is reported this many degrees early, so that the curtain falls on a globe that still turns.
    float _earlyExitDistaneRemaining = 30;

    std::optional<Move> _move;
    glm::vec2 _focusCoordinates{0};
    float _baseZoom = 0;
    float _accelerationDistance = 0;
    float _accelerationCutOffPercent = 0;
    float _decelerationStartedAt = 0;
    bool _decelerating = false;
    bool _exitAnimationComplete = false;
};

/// Lets the world map drive the controller on its object, and tells it when a move has ended. `Path` is the focus.
class WorldMapControllerBinding : public ComponentPropertyBinding<WorldMapGlobeController, glm::vec2> {
    BACKLINE_TYPE(OneWayBinding);

public:
    std::string MoveToNodeCompleteCallback;
    std::string ExitAnimationCompleteCallback;
    std::string SnapToEntryRotationPath;
    std::string FocusOnCoordinatesTriggerPath;
    std::string StartExitAnimationPath;
    std::string SnapToFocusPath;

    void Bind(BindingSet& set) override;
    void MoveToNodeComplete() const { _moveToNodeCompleteEvent.Invoke(); }
    void ExitAnimationComplete() const { _exitAnimationCompleteEvent.Invoke(); }

private:
    void PropertyUpdated(const glm::vec2& focus) override;
    void SnapToFocus(glm::vec2 focus);
    void SetStartRotation(glm::vec2 coordinates);
    void MoveToFocusCoordinates() { Target().FocusOnCoordinates(); }
    void StartExitAnimation() { Target().PlayExitAnimation(); }

    Event<> _moveToNodeCompleteEvent;
    Event<> _exitAnimationCompleteEvent;
};

} // namespace backline
