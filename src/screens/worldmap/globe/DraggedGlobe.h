#pragma once

#include "platform/input/Fingers.h"
#include "platform/scene/Component.h"

namespace backline {

/// A globe of two nested objects that fingers turn: the outer tilts about its z axis, the inner spins about its y axis.
/// Its pose is (yaw, tilt) in degrees, and (longitude, -latitude) shows a place.
class DraggedGlobe : public Component {
    BACKLINE_TYPE(Component);

public:
    bool IgnoreStartedOverGui = true;
    bool IgnoreIsOverGui = false;
    /// Degrees to a pixel.
    float speedMultiplier = 0.1f;

    /// One finger that belongs to the interface spoils the whole gesture.
    void HandleGesture(std::span<const Finger> fingers);
    void Manipulate(float deltaX, float deltaY);
    void CapWorldTilt();

    /// Each angle in (-180, 180].
    glm::vec2 Pose() const;

protected:
    virtual Object& Spinning() const = 0;
    virtual Object& Tilting() const = 0;
    virtual bool CanBeDragged() const { return true; }

    void OnEnable() override;
    void SetPose(glm::vec2 pose);

    /// How far it may tilt towards each pole.
    float _southPoleTiltCap = 70;
    float _northPoleTiltCap = 40;
};

} // namespace backline
