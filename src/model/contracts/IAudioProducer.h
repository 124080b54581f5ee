#pragma once

#include "model/data/Enums.h"

#include <functional>
#include <string>

namespace backline {

class Exception;

/// The area of the game that is showing.
enum class FlowState { Hub, WorldMap, Performance, Loading, MainMenu };
BACKLINE_ENUM(FlowState, Hub, WorldMap, Performance, Loading, MainMenu)

enum class PerformanceType { Regular, Flashback };
BACKLINE_ENUM(PerformanceType, Regular, Flashback)

enum class AudioSourceBundle { Default, PreviewSongs };
BACKLINE_ENUM(AudioSourceBundle, Default, PreviewSongs)

/// The game's sound. Volumes and intensities run from 0 to 1.
class IAudioProducer {
public:
    using CompleteCallback = std::function<void()>;
    using FailCallback = std::function<void(const Exception&)>;

    virtual ~IAudioProducer() = default;

    /// Loads the default package and its banks.
    virtual void Initialize() = 0;
    virtual void SetPerformanceIntroState(PerformanceType performanceType) = 0;
    virtual void LoadAudioSource(AudioSourceBundle bundle) = 0;
    virtual void SetSfxVolume(float value) = 0;
    virtual void SetMusicVolume(float value) = 0;

    /// Makes the song ready to play, downloading it if need be, then calls one of the callbacks.
    virtual void InitializeSong(int songId, VoiceGender voiceGender, CompleteCallback initCompleteCallback,
                                FailCallback initFailCallback) = 0;
    virtual void InitializeSongPreview(int songId, CompleteCallback initCompleteCallback,
                                       FailCallback initFailCallback) = 0;
    virtual void UnloadAudioBanksBySongId(int songId) = 0;
    virtual void UnloadAllSongAudioBanks() = 0;

    /// Stops the other songs. Beat and bar messages follow while it plays.
    virtual void PlaySong(int songId, float offsetSeconds, float fadeOutSeconds) = 0;
    virtual void PlayExternalSound(const std::string& fileName) = 0;
    virtual void PlayExternalSoundInALoop(const std::string& fileName) = 0;
    virtual void StopExternalSoundLoop() = 0;
    virtual void PlaySongPreview(int songId) = 0;
    virtual void SeekSong(int songId, float offsetSeconds, float fadeInSeconds) = 0;
    virtual void StopSong(int songId, float fadeOutSeconds) = 0;
    virtual void StopSongPreview(int songId, float fadeOutSeconds) = 0;
    virtual void PauseSong(int songId, float fadeOutSeconds) = 0;
    virtual void ResumeSong(int songId, float fadeInSeconds) = 0;
    virtual void StopAllSongs() = 0;

    virtual void PlayCrowdAudio(float fadeInSeconds) = 0;
    virtual void StopCrowdAudio(float fadeOutSeconds) = 0;
    virtual void PauseCrowdAudio(float fadeOutSeconds) = 0;
    virtual void ResumeCrowdAudio(float fadeInSeconds) = 0;
    virtual void SetCrowdAudioIntensity(float normalizedIntensity) = 0;

    virtual float GetRealTimeParameterControlValue(const std::string& id) = 0;
    virtual void SetFlowState(FlowState state) = 0;
};

} // namespace backline
