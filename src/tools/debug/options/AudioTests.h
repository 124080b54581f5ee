#pragma once

#include "model/data/Enums.h"

#include <string>

namespace backline {

/// Plays any song through the audio producer. It must outlive the songs that it loads.
struct AudioTests {
    int SongId = 1;
    int OffsetSeconds = 0;
    bool UseSongPreview = false;
    backline::VoiceGender VoiceGender = backline::VoiceGender::Female;
    float CrowdIntensity = 0.5f;
    /// A file name without its extension.
    std::string ExternalSoundName;

    /// Plays, once it has loaded, whatever the options name by then.
    void PlaySong() const;
    static void StopSongAudio();
    void SetCrowdIntensity(float intensity);
};

} // namespace backline
