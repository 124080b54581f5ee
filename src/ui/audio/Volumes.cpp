/*
 * Passes volumes from 0 to 100 to the audio as gains from 0 to 1, and keeps them in the local
 * settings.
 */
#include "ui/audio/Volumes.h"

#include "model/contracts/IAudioProducer.h"
#include "model/contracts/ILocalSettings.h"
#include "platform/base/ServiceContainer.h"

namespace backline::Volumes {
namespace {

constexpr float GainPerStep = 0.01f;

} // namespace

void Restore() {
    const auto& settings = Resolve<ILocalSettings>();
    auto& audio = Resolve<IAudioProducer>();
    audio.SetMusicVolume(static_cast<float>(settings.MusicVolumeValue()) * GainPerStep);
    audio.SetSfxVolume(static_cast<float>(settings.SfxVolumeValue()) * GainPerStep);
}

// At 62.7 the gain is 0.627 but 62 is stored, so Restore later brings back 0.62.
void SetMusic(float volume) {
    Resolve<IAudioProducer>().SetMusicVolume(volume * GainPerStep);
    Resolve<ILocalSettings>().SetMusicVolumeValue(static_cast<int>(volume));
}

void SetEffects(float volume) {
    Resolve<IAudioProducer>().SetSfxVolume(volume * GainPerStep);
    Resolve<ILocalSettings>().SetSfxVolumeValue(static_cast<int>(volume));
}

} // namespace backline::Volumes
