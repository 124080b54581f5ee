#pragma once

#include "concert/level/RhythmGameLevelInfo.h"
#include "platform/input/Fingers.h"
#include "platform/scene/Component.h"

namespace backline {

class Camera;
class Collider;
class RhythmGameLane;

/// The arc of screen angles, clockwise from straight up, that stands for one direction.
struct SwipeDetectionInfo {
    GestureDirection AssociatedDirection{};
    float TargetAngle = 0;
    /// The width of the arc.
    float ArcVariance = 45;

    bool Covers(float angle) const;
    void MapFields(FieldMap& fields);
};

/// Turns fingers into the lanes' taps, holds and swipes, once the frame's notes have moved.
/// A lane's place in `Lanes` is its input index.
class LanesRaycaster : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<Camera> FieldCamera;
    FingerFilter Use;
    std::vector<Handle<RhythmGameLane>> Lanes;
    /// The degrees that are added to a slide's angle on each lane.
    std::vector<float> LanesAngleDeviation;
    std::vector<SwipeDetectionInfo> SwipeDetectors;

    /// Null when no arc covers the finger's slide.
    const SwipeDetectionInfo* FindDetectorForLane(const Finger& finger, int inputIndex) const;
    /// Leaves out the lane's deviation. A negative arc accepts every slide.
    static bool SwipeIsValid(const Finger& finger, const SwipeDetectionInfo& detector);
    /// The pixel at which the lane's input circle shows.
    glm::vec2 ScreenPositionOf(int inputIndex) const;

    void Check(ContentCheck& check) override;

private:
    struct LaneState {
        Handle<Collider> Area;
        bool HitLaneLastFrame = false;
        /// The index of the last finger that was found over it.
        std::optional<int> FingerThisFrame;
    };

    /// What a finger has done since it first came over a lane.
    struct FingerState {
        int Index = 0;
        /// Input indices, in the order first touched. Only the first can be tapped.
        std::vector<int> TouchedLanes;
        bool HasTapped = false;
        /// The direction that its slide was first taken for.
        std::optional<GestureDirection> Slide;
        /// How many of the touched lanes that slide has been offered to.
        std::size_t SwipedLaneCount = 0;
        bool IsSlideUsedUp = false;
    };

    void OnCreate() override;
    void LateUpdate() override;
    void ProcessSlide(const Finger& finger, FingerState& state);
    std::optional<int> LaneUnder(const Finger& finger) const;
    void ProcessFingerOnTopOfTheLane(const Finger& finger, int inputIndex);
    void NotifyLane(int inputIndex);
    FingerState* FindFinger(int index);

    std::vector<LaneState> _laneStates;
    std::vector<FingerState> _fingers;
};

} // namespace backline
