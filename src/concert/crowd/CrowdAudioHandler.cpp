/*
 * Looks up an intensity for the crowd's level and eases the audio producer towards it, while the
 * component's own life cycle resumes, pauses and stops the sound. Starting and updating share one
 * tween, and its steps pass through OnUpdateCrowdAudio, which remembers the value it sends. The
 * producer is resolved in OnCreate, so that has to run before anything else here.
 */
#include "concert/crowd/CrowdAudioHandler.h"

#include "model/contracts/IAudioProducer.h"
#include "platform/base/Exception.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

BACKLINE_MEMBERS(CrowdAudioHandler, _audioUpdateDuration, _crowdMeterAudioLevels, PlayCrowdAudio, UpdateCrowdAudio);

void CrowdAudioHandler::OnCreate() {
    _audioProducer = &ServiceContainer::Instance().Resolve<IAudioProducer>();
}

void CrowdAudioHandler::OnEnable() {
    _audioProducer->ResumeCrowdAudio(_audioUpdateDuration);
}

void CrowdAudioHandler::OnDisable() {
    _audioProducer->PauseCrowdAudio(_audioUpdateDuration);
}

void CrowdAudioHandler::OnDestroy() {
    _audioProducer->StopCrowdAudio(0);
}

void CrowdAudioHandler::PlayCrowdAudio(int crowdMeterLevel) {
    _audioProducer->PlayCrowdAudio(_audioUpdateDuration);
    UpdateCrowdAudio(crowdMeterLevel);
}

void CrowdAudioHandler::UpdateCrowdAudio(int crowdMeterLevel) {
    // Starting from the value last sent lets a change of level in mid-fade carry on without a
    // jump.
    _audioTween.To(_currentAudioValue, IntensityOf(crowdMeterLevel), _audioUpdateDuration,
                   [this](float value) { OnUpdateCrowdAudio(value); });
}

float CrowdAudioHandler::GetNormalizedCrowdIntensityFromStars(int stars) const {
    constexpr int MostStars = 5;
    // Level 0 is skipped, so even no stars gets entry 1. With the default table, 3 stars read
    // entry 4, which is 0.5.
    return IntensityOf(1 + (stars >= 0 && stars < MostStars ? stars : MostStars));
}

void CrowdAudioHandler::OnUpdateCrowdAudio(float value) {
    _currentAudioValue = value;
    _audioProducer->SetCrowdAudioIntensity(value);
}

float CrowdAudioHandler::IntensityOf(int level) const {
    if (level < 0 || level >= std::ssize(_crowdMeterAudioLevels))
        Throw(ExceptionType::OutOfRange, "The crowd has no sound for level {}", level);
    return _crowdMeterAudioLevels[level];
}

} // namespace backline
