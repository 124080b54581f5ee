#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace backline {

class IAudioProducer;

/// Makes the crowd as loud as its level. Disabling it pauses the crowd's sound.
class CrowdAudioHandler : public Component {
    BACKLINE_TYPE(Component);

public:
    /// These two throw OutOfRange for a level that has no intensity.
    void PlayCrowdAudio(int crowdMeterLevel);
    void UpdateCrowdAudio(int crowdMeterLevel);
    float GetNormalizedCrowdIntensityFromStars(int stars) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdateCrowdAudio(float value);
    float IntensityOf(int level) const;

    float _audioUpdateDuration = 1;
    std::vector<float> _crowdMeterAudioLevels{0, 0.05f, 0.2f, 0.35f, 0.5f, 0.65f, 0.8f};
    float _currentAudioValue = 0;
    Tween _audioTween;
    IAudioProducer* _audioProducer = nullptr;
};

} // namespace backline
