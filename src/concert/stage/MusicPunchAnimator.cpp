/*
 * Restarts a short, fading scale wobble on each beat message that arrives while the component is
 * enabled.
 */
#include "concert/stage/MusicPunchAnimator.h"

#include "platform/reactive/MessageBroker.h"
#include "ui/audio/MusicEventMessage.h"

#include <numbers>

namespace backline {

BACKLINE_MEMBERS(MusicPunchAnimator, PunchScale, Duration, Vibrato, Elasticity);

void MusicPunchAnimator::OnEnable() {
    OwnWhileEnabled(MessageBroker::Receive<MusicEventMessage>().Subscribe([this](const MusicEventMessage& message) {
        if (message.Type == MusicEventType::Beat)
            Punch();
    }));
}

void MusicPunchAnimator::Punch() {
    Owner().SetScale(glm::vec3(1));
    const auto show = [this](float progress) {
        // Each swing is half a sine wave: the defaults give 10 * 0.3 = 3, so out, back and out
        // again. At least one swing is kept, and the fading factor brings the scale back to 1 at
        // the end.
        const float swings = std::max(static_cast<float>(Vibrato) * Duration, 1.f);
        const float swing = std::sin(progress * swings * std::numbers::pi_v<float>) * (1 - progress);
        Owner().SetScale(1.f + PunchScale * (swing < 0 ? swing * Elasticity : swing));
    };
    _pulse.To(0.f, 1.f, Duration, show, Ease::Linear);
}

} // namespace backline
