/*
 * Loads a song or its preview and plays it from a callback, and passes stops and crowd levels on
 * to the audio producer.
 */
#include "tools/debug/options/AudioTests.h"

#include "model/contracts/IAudioProducer.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

void AudioTests::PlaySong() const {
    auto& audio = Resolve<IAudioProducer>();
    const auto playPreview = [this, &audio] { audio.PlaySongPreview(SongId); };
    const auto playSong = [this, &audio] { audio.PlaySong(SongId, static_cast<float>(OffsetSeconds), 0); };
    if (UseSongPreview)
        audio.InitializeSongPreview(SongId, playPreview, {});
    else
        audio.InitializeSong(SongId, VoiceGender, playSong, {});
}

void AudioTests::StopSongAudio() {
    auto& audio = Resolve<IAudioProducer>();
    // Songs are stopped first, so that no bank is unloaded under one that plays.
    audio.StopAllSongs();
    audio.UnloadAllSongAudioBanks();
}

void AudioTests::SetCrowdIntensity(float intensity) {
    // Kept as well as sent, since the panel's getter reads this field.
    CrowdIntensity = intensity;
    Resolve<IAudioProducer>().SetCrowdAudioIntensity(intensity);
}

} // namespace backline
