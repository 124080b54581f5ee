#pragma once

#include "platform/animation/Tween.h"
#include "platform/input/Fingers.h"
#include "platform/scene/Component.h"

namespace backline {

/// Scrolls the hub's camera sideways under a finger, with inertia, and keeps the view between two bounds.
class HopeIslandDragCamera : public Component {
    BACKLINE_TYPE(Component);

public:
    /// What the hub's cameras share in a run.
    struct Shared {
        bool IsScrollingEnable = true;
        /// False while the camera is away from where it stood when a finger last touched or lifted.
        bool CanButtonClick = true;
    };
    static Shared& Scrolling();

    float Sensitivity = 1;
    float Dampening = -1;
    /// From 0 to 1.
    float Inertia = 0;
    float minX = 0;
    float maxX = 0;
    /// How far, and for how long, it springs back from a bound.
    float snapDistance = 0;
    float snapDuration = 0.2f;

private:
    void LateUpdate() override;
    void GatherFingers();
    /// False when it had to be brought back.
    bool KeepInBounds();
    void MoveTo(float x) const;

    /// A finger that starts on any other part of the interface, a form included, does not scroll.
    Handle<Object> _island;
    std::vector<Finger> _fingers;
    float _remaining = 0;
    float _recordedX = 0;
    Tween _snap;
};

} // namespace backline
