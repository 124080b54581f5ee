#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace backline {

/// Swells its object on every beat of the music.
class MusicPunchAnimator : public Component {
    BACKLINE_TYPE(Component);

public:
    /// What is added to a scale of 1 at the height of the pulse.
    glm::vec3 PunchScale{0.1f};
    float Duration = 0.3f;
    /// Swings a second.
    int Vibrato = 10;
    /// How far it swings back below 1, from 0 to 1.
    float Elasticity = 1;

private:
    void OnEnable() override;
    void OnDisable() override { _pulse.Kill(); }
    void Punch();

    Tween _pulse;
};

} // namespace backline
