#pragma once

#include "model/contracts/IAudioProducer.h"
#include "model/data/SongData.h"
#include "platform/scene/Component.h"

#include <map>
#include <optional>

namespace backline {

class AudioEvent;
class ExternalAudioEvent;
class SoundEngine;
class TempoEvent;
enum class SoundResult;
struct MusicCue;

/// The game's sound: it owns the sound engine, serves the audio event assets, and publishes the music's beats
/// (`MusicEventMessage`) and singing (`PerformerSingingState`). Its template is "Audio/WwiseAudioProducer".
class WwiseAudioProducer : public Component, public IAudioProducer {
    BACKLINE_TYPE(Component);

public:
    struct StateEvent {
        FlowState State{};
        std::shared_ptr<AudioEvent> TargetEvent;

        void MapFields(FieldMap& fields);
    };

    struct PerformerHeadlinerAudioData {
        int HeadlinerSongId = 0;
        AudioBundleInformation AudioInformation;
    };

    std::vector<StateEvent> StateEvents;
    std::string ShippingBank;
    std::string DLCBank;
    std::shared_ptr<AudioEvent> StartGameAudioEvent;
    std::shared_ptr<AudioEvent> StopVSAudio;
    std::shared_ptr<AudioEvent> StopPreview;
    std::shared_ptr<AudioEvent> PerformanceIntroAudioEvent;
    std::shared_ptr<AudioEvent> FlashbackPerformanceIntroAudioEvent;
    std::shared_ptr<TempoEvent> TempoBeatEvent;
    std::shared_ptr<TempoEvent> TempoBarEvent;

    /// The assets that it serves, from `Initialize` on.
    std::vector<std::shared_ptr<AudioEvent>> AudioEvents;
    std::vector<std::shared_ptr<ExternalAudioEvent>> ExternalAudioEvents;

    WwiseAudioProducer();
    ~WwiseAudioProducer() override;

    /// Safe to repeat: what is loaded stays, and every asset is served once.
    void Initialize() override;
    void SetPerformanceIntroState(PerformanceType performanceType) override;
    void LoadAudioSource(AudioSourceBundle bundle) override;
    void SetSfxVolume(float value) override;
    void SetMusicVolume(float value) override;

    void InitializeSong(int songId, VoiceGender voiceGender, CompleteCallback initCompleteCallback,
                        FailCallback initFailCallback) override;
    void InitializeSongPreview(int songId, CompleteCallback initCompleteCallback,
                               FailCallback initFailCallback) override;
    /// Downloads the bank's package if need be, and loads the bank. Either callback may be empty.
    void InitializeSongLoad(const std::string& audioBundleName, CompleteCallback initCompleteCallback,
                            FailCallback initFailCallback);
    void UnloadAudioBanksBySongId(int songId) override;
    void UnloadAllSongAudioBanks() override;

    /// `fade` is the fade-in, and only a song that starts at an offset has one.
    void PlaySong(int songId, float offsetSeconds, float fade) override;
    void PlayExternalSound(const std::string& fileName) override;
    void PlayExternalSoundInALoop(const std::string& fileName) override;
    void StopExternalSoundLoop() override;
    void PlaySongPreview(int songId) override;
    void SeekSong(int songId, float offsetSeconds, float fadeInSeconds) override;
    void StopSong(int songId, float fadeOutSeconds) override;
    void StopSongPreview(int songId, float fadeOutSeconds) override;
    void PauseSong(int songId, float fadeOutSeconds) override;
    void ResumeSong(int songId, float fadeInSeconds) override;
    void StopAllSongs() override;

    void PlayCrowdAudio(float fadeInSeconds) override;
    void StopCrowdAudio(float fadeOutSeconds) override;
    void PauseCrowdAudio(float fadeOutSeconds) override;
    void ResumeCrowdAudio(float fadeInSeconds) override;
    void SetCrowdAudioIntensity(float normalizedIntensity) override;

    float GetRealTimeParameterControlValue(const std::string& id) override;
    void SetFlowState(FlowState state) override;

    void ProduceFromAudioEvent(const std::string& event);
    /// The song time that is reaching the player's ears; nothing unless a song or a preview is playing.
    std::optional<double> HeardSongTime() const;

    void Check(ContentCheck& check) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using PackageId = std::uint32_t;

    void LateUpdate() override;

    void ServeEventAssets();
    void LoadAudioBank(const std::string& bankName, const CompleteCallback& ok, const FailCallback& fail);
    void UnloadAudioBank(const std::string& bankName);
    void PlayAudioEvent(const std::string& eventName, float offsetSeconds, float fade);
    void StopMusicEvent(const std::string& eventName, float fadeOutSeconds);
    void OnMusicCallback(const MusicCue& cue) const;
    static void OnBankLoadCallback(std::uint32_t bankId, SoundResult result);

    std::unique_ptr<SoundEngine> _engine;
    std::map<AudioSourceBundle, PackageId> _audioBankPackageIdDictionary;
    /// The song and preview banks that are loaded, each with the package that holds it.
    std::map<std::string, PackageId> _loadedBanksPackageIdDictionary;
    /// Songs and previews that were posted and not yet stopped.
    std::vector<std::string> _activeMusicEvents;
    Lifetime _servedAssets;
    Subscription _resumeAfterSeek;
};

} // namespace backline
