/*
 * Plays music, effects and crowd noise through one SoundEngine, which OnCreate makes and
 * LateUpdate drives. Initialize loads the default package and subscribes to the event assets, so
 * that raising one reaches the engine. A song is downloaded, then its package and its bank are
 * loaded, and only then does the caller's completion callback run. Playing it posts its event, and
 * the engine's cues come back through OnMusicCallback as tempo events and broker messages. The
 * recorded packages and active music events tell OnDisable what to unload and stop.
 */
#include "ui/audio/WwiseAudioProducer.h"

#include "backend/content/DownloadAudioPackagesCommand.h"
#include "backend/content/WwiseBankHelper.h"
#include "core/helpers/TimeUtils.h"
#include "model/contracts/Messages.h"
#include "model/data/StaticData.h"
#include "platform/audio/SoundEngine.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Ranges.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/ContentCheck.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "ui/audio/MusicEventMessage.h"
#include "ui/events/EventChannels.h"

namespace backline {

BACKLINE_MEMBERS(WwiseAudioProducer, StateEvents, ShippingBank, DLCBank, StartGameAudioEvent, StopVSAudio, StopPreview,
                 PerformanceIntroAudioEvent, FlashbackPerformanceIntroAudioEvent, TempoBeatEvent, TempoBarEvent);

namespace {

constexpr Logger Log{"WwiseAudioProducer"};

const std::string CrowdEvent = "Play_CrowdIntensityLvl";
const std::string CrowdParameter = "CrowdIntensity";
const std::string GenderStateGroup = "VocalistGender";

// Used for the crowd and for pausing a song; songs stop and resume with Exp3.
Fade Linear(float seconds) {
    return {TimeUtils::SecondsToMilliseconds(seconds), FadeCurve::Linear};
}

Fade Exp3(float seconds) {
    return {TimeUtils::SecondsToMilliseconds(seconds), FadeCurve::Exp3};
}

void Report(const IAudioProducer::FailCallback& fail, const Exception& failure) {
    if (fail)
        fail(failure);
}

/// Null for an unknown id, which is logged and reported.
const SongDetails* FindSong(int songId, const IAudioProducer::FailCallback& fail = {}) {
    // The result points into the static data's own list, so use it at once and do not keep it.
    const auto& songs = StaticData::Instance().SongsRhythm;
    if (const auto song = std::ranges::find(songs, songId, &SongDetails::Id); song != songs.end())
        return &*song;
    const Exception unknown(ExceptionType::KeyNotFound, fmt::format("There is no song with the id {}", songId));
    Log.Error(unknown.Message());
    Report(fail, unknown);
    return nullptr;
}

Exception BankNotLoaded(const std::string& bankName, SoundResult result) {
    return Exception(fmt::format("Audio bank not loaded. audioBankName:{}, result:{}", bankName, EnumName(result)));
}

template <class Channel>
std::vector<std::shared_ptr<Channel>> LoadChannels(std::string_view folder) {
    std::vector<std::shared_ptr<Channel>> channels;
    // Loaded under the common base type, so that an asset of the wrong type in the folder is named
    // in the log and skipped, while the rest still load.
    for (const auto& asset : Resources::LoadAll<Asset>(folder)) {
        if (auto channel = std::dynamic_pointer_cast<Channel>(asset))
            channels.push_back(std::move(channel));
        else
            Log.Warn("Could not cast: ({}) to type: ({})", asset->AssetName, Channel::StaticTypeInfo().Name());
    }
    return channels;
}

} // namespace

void WwiseAudioProducer::StateEvent::MapFields(FieldMap& fields) {
    fields("State", State)("TargetEvent", TargetEvent);
}

WwiseAudioProducer::WwiseAudioProducer() = default;
WwiseAudioProducer::~WwiseAudioProducer() = default;

void WwiseAudioProducer::Check(ContentCheck& check) {
    // These events are used later without a null test, for instance in OnMusicCallback and
    // SetFlowState, so a gap must show up here.
    if (!StartGameAudioEvent || !StopVSAudio || !StopPreview || !PerformanceIntroAudioEvent ||
        !FlashbackPerformanceIntroAudioEvent || !TempoBeatEvent || !TempoBarEvent ||
        !std::ranges::all_of(StateEvents, [](const StateEvent& entry) { return entry.TargetEvent != nullptr; }))
        check.Fail("every event of the audio producer must be set");
}

void WwiseAudioProducer::OnCreate() {
    Owner().KeepAlive();
    // LateUpdate, Initialize and the playing methods use the engine without a test, so it has to
    // exist before any of them runs.
    _engine = std::make_unique<SoundEngine>();
    _engine->AddBasePath(ContentDirectory() / "resources" / "Audio");
}

void WwiseAudioProducer::OnEnable() {
    // A scene that is named for an area of the game brings that area's music with it.
    OwnWhileEnabled(Scenes::Loaded().Subscribe([this](const std::string& scene) {
        // A scene whose name is no FlowState is passed over. So is one that loads before the
        // default package is in, and it is not made up for later.
        const auto state = ParseEnum<FlowState>(scene);
        if (state && _audioBankPackageIdDictionary.contains(AudioSourceBundle::Default))
            SetFlowState(*state);
    }));
}

void WwiseAudioProducer::OnDisable() {
    // The subscriptions go first, so that an event raised from here on no longer reaches the
    // engine.
    _servedAssets.Clear();
    // The exchange leaves the dictionary empty, without which LoadAudioSource would take the
    // packages for loaded after the next enable and return early.
    for (const auto& [bundle, package] : std::exchange(_audioBankPackageIdDictionary, {}))
        _engine->UnloadFilePackage(package);
    StopAllSongs();
    UnloadAllSongAudioBanks();
}

void WwiseAudioProducer::LateUpdate() {
    _engine->Update();
}

void WwiseAudioProducer::Initialize() {
    _engine->AddBasePath(DataDirectory());
    LoadAudioSource(AudioSourceBundle::Default);
    ServeEventAssets();
}

void WwiseAudioProducer::LoadAudioSource(AudioSourceBundle bundle) {
    // Only a successful load is recorded, so a repeated call does nothing after a success but
    // tries again after a failure.
    if (_audioBankPackageIdDictionary.contains(bundle))
        return;
    Log.Info("Attempting to load Package: {}", EnumName(bundle));
    const auto package = _engine->LoadFilePackage(WwiseBankHelper::GetBankFileName(bundle));
    if (package.Result == SoundResult::AK_Success) {
        _audioBankPackageIdDictionary[bundle] = package.Id;
        if (bundle == AudioSourceBundle::Default) {
            // The start event waits until the engine has answered for the bank. The callback holds
            // the event asset itself and not this, so it does not depend on the producer.
            _engine->LoadBankAsync(ShippingBank, [started = StartGameAudioEvent](std::uint32_t id, SoundResult result) {
                OnBankLoadCallback(id, result);
                started->Raise();
            });
            _engine->LoadBankAsync(DLCBank, OnBankLoadCallback);
        }
    }
    Log.Info("Attempting to load Package result: {}", EnumName(package.Result));
}

void WwiseAudioProducer::ServeEventAssets() {
    // These two come first so that they are served even if the folder lacks them. The test below
    // keeps them from being listed twice, which would post their event twice for each raise.
    AudioEvents = {StopVSAudio, StopPreview};
    for (auto& asset : LoadChannels<AudioEvent>("GameEvents/Audio/AudioEvents")) {
        if (!Contains(AudioEvents, asset))
            AudioEvents.push_back(std::move(asset));
    }
    ExternalAudioEvents = LoadChannels<ExternalAudioEvent>("GameEvents/Audio/ExternalAudioEvents");

    // A second Initialize would otherwise add to the old subscriptions, and each raise would sound
    // twice.
    _servedAssets.Clear();
    for (const auto& asset : AudioEvents)
        _servedAssets += asset->Raised.Subscribe([this](const std::string& event) { ProduceFromAudioEvent(event); });
    for (const auto& asset : ExternalAudioEvents)
        _servedAssets += asset->Raised.Subscribe([this](const std::string& name) { PlayExternalSound(name); });
}

void WwiseAudioProducer::ProduceFromAudioEvent(const std::string& event) {
    _engine->PostEvent(event);
}

void WwiseAudioProducer::SetPerformanceIntroState(PerformanceType performanceType) {
    const bool isFlashback = performanceType == PerformanceType::Flashback;
    // A type that is neither regular nor flashback still gets the regular intro, and is then
    // logged as an error.
    ProduceFromAudioEvent(
        (isFlashback ? FlashbackPerformanceIntroAudioEvent : PerformanceIntroAudioEvent)->WwiseAudioEvent);
    if (!isFlashback && performanceType != PerformanceType::Regular)
        Log.Error("Unknown performance type: {}, {}", "performanceType", FormatValue(performanceType));
}

void WwiseAudioProducer::SetFlowState(FlowState state) {
    // A state without an entry changes nothing, and of two entries for the same state the first is
    // used.
    if (const auto entry = std::ranges::find(StateEvents, state, &StateEvent::State); entry != StateEvents.end())
        entry->TargetEvent->Raise();
}

void WwiseAudioProducer::SetSfxVolume(float value) {
    _engine->SetParameter(WwiseBankHelper::SFX_VOLUME_RTPC_KEY, value);
}

void WwiseAudioProducer::SetMusicVolume(float value) {
    _engine->SetParameter(WwiseBankHelper::MUSIC_VOLUME_RTPC_KEY, value);
}

float WwiseAudioProducer::GetRealTimeParameterControlValue(const std::string& id) {
    // An absent value reads as 0, so a caller cannot tell it from a parameter that is really 0.
    return _engine->Parameter(id).value_or(0);
}

void WwiseAudioProducer::InitializeSong(int songId, VoiceGender voiceGender, CompleteCallback initCompleteCallback,
                                        FailCallback initFailCallback) {
    Log.Debug("InitInitializeSong() | songId:{}", songId);
    // An unknown id has already been logged and reported by FindSong, so there is nothing to do
    // but return; the completion callback is not run.
    const SongDetails* song = FindSong(songId, initFailCallback);
    if (!song)
        return;
    Log.Debug("InitInitializeSong() | SetState:{}", EnumName(voiceGender));
    // Set ahead of the load, so that it is in place by the time the completion callback can start
    // the song.
    _engine->SetState(GenderStateGroup, std::string(EnumName(voiceGender)));
    InitializeSongLoad(song->SongBundleName, std::move(initCompleteCallback), std::move(initFailCallback));
}

void WwiseAudioProducer::InitializeSongPreview(int songId, CompleteCallback initCompleteCallback,
                                               FailCallback initFailCallback) {
    if (const SongDetails* song = FindSong(songId, initFailCallback))
        InitializeSongLoad(song->PreviewBundleName, std::move(initCompleteCallback), std::move(initFailCallback));
}

void WwiseAudioProducer::InitializeSongLoad(const std::string& audioBundleName, CompleteCallback initCompleteCallback,
                                            FailCallback initFailCallback) {
    // LoadAudioBank calls the completion callback without a test, so an empty one is replaced by
    // one that does nothing.
    if (!initCompleteCallback)
        initCompleteCallback = [] {};

    Log.Debug("DownloadAudioPackagesCommand() | bank:{}", audioBundleName);
    // The handlers take copies of the name and the callbacks, since the download may end after
    // this method has returned and its references are gone. A failed download goes to the failure
    // callback, and no bank is loaded.
    MakeCmd<DownloadAudioPackagesCommand>(std::vector{audioBundleName})
        ->IfOk(Guard([=, this] { LoadAudioBank(audioBundleName, initCompleteCallback, initFailCallback); }))
        .IfError(Guard([=](const Exception& failure) {
            Report(initFailCallback, failure);
            Console::Write(LogLevel::Info, "Song load exception: " + failure.Message());
        }))
        .Execute();
}

// Opens the package, then loads the bank from it, and records the package's id only when both have
// worked. Each way out calls either ok or fail, once.
void WwiseAudioProducer::LoadAudioBank(const std::string& bankName, const CompleteCallback& ok,
                                       const FailCallback& fail) {
    // A bank that is already loaded is answered before this method returns, so callers must be
    // ready for ok to run at once.
    if (_loadedBanksPackageIdDictionary.contains(bankName))
        return ok();
    // Only the file name is in lower case: for a bank "Song_A" the package is "song_a.pck", while
    // the bank itself is loaded as "Song_A".
    const auto package = _engine->LoadFilePackage(ToLower(bankName) + ".pck");
    Log.Debug("Loading package: {}  | Package Result: {}", bankName, EnumName(package.Result));
    if (package.Result != SoundResult::AK_Success)
        return Report(fail, BankNotLoaded(bankName, package.Result));

    Log.Debug("LoadBankAsync() | bank:{}", bankName);
    _engine->LoadBankAsync(bankName, Guard([=, this](std::uint32_t bankId, SoundResult result) {
                               Log.Debug("LoadBankAsync() | bankId:{}, bankName:{}, result:{}", bankId, bankName,
                                         EnumName(result));
                               if (result != SoundResult::AK_Success) {
                                   // The package is not recorded yet, so neither UnloadAudioBank
                                   // nor UnloadAllSongAudioBanks could find it later; it must be
                                   // given back here.
                                   _engine->UnloadFilePackage(package.Id);
                                   Report(fail, BankNotLoaded(bankName, result));
                               } else {
                                   // Of two requests that overlapped, the second gives its load back, so that one
                                   // unload still frees the bank.
                                   if (!_loadedBanksPackageIdDictionary.emplace(bankName, package.Id).second) {
                                       _engine->UnloadBank(bankName);
                                       _engine->UnloadFilePackage(package.Id);
                                   }
                                   // Also for the request that gave its load back, because the
                                   // bank is there for it too.
                                   ok();
                               }
                               OnBankLoadCallback(bankId, result);
                           }));
}

// Only logs; whoever started the load has to act on the result.
void WwiseAudioProducer::OnBankLoadCallback(std::uint32_t bankId, SoundResult result) {
    if (result == SoundResult::AK_Success)
        Log.Info("Loaded sound bank {} successfully", bankId);
    else
        Log.Debug("in_eloadresult: {}, in_bankid: {}", EnumName(result), bankId);
}

void WwiseAudioProducer::UnloadAudioBanksBySongId(int songId) {
    // A song's full and preview bundles are unloaded together, whether one, both or neither was
    // loaded.
    if (const SongDetails* song = FindSong(songId)) {
        UnloadAudioBank(song->SongBundleName);
        UnloadAudioBank(song->PreviewBundleName);
    }
}

void WwiseAudioProducer::UnloadAllSongAudioBanks() {
    for (const auto& [bankName, package] : std::exchange(_loadedBanksPackageIdDictionary, {})) {
        // The bank goes before the package it came from, the reverse of the order of loading.
        _engine->UnloadBank(bankName);
        _engine->UnloadFilePackage(package);
    }
}

void WwiseAudioProducer::UnloadAudioBank(const std::string& bankName) {
    _engine->UnloadBank(bankName);
    // Taking the entry out yields the id and forgets it in one step, so the package is not
    // unloaded twice and the next LoadAudioBank loads it again. A name without an entry has no
    // package to free.
    if (const auto entry = _loadedBanksPackageIdDictionary.extract(bankName))
        _engine->UnloadFilePackage(entry.mapped());
}

void WwiseAudioProducer::PlaySong(int songId, float offsetSeconds, float fade) {
    if (const SongDetails* song = FindSong(songId)) {
        Log.Debug("PlaySong() | song: name:{}, id:{}", song->NameKey, song->Id);
        PlayAudioEvent(song->WwisePlayEvent, offsetSeconds, fade);
    }
}

void WwiseAudioProducer::PlaySongPreview(int songId) {
    if (const SongDetails* song = FindSong(songId)) {
        Log.Debug("PlaySongPreview() | song: name:{}, id:{}", song->NameKey, song->Id);
        PlayAudioEvent(song->WwisePreviewEvent, 0, 0);
    }
}

// Seeking starts the song afresh: PlayAudioEvent stops what is playing, posts the event again and
// jumps to the offset.
void WwiseAudioProducer::SeekSong(int songId, float offsetSeconds, float fadeInSeconds) {
    if (const SongDetails* song = FindSong(songId))
        PlayAudioEvent(song->WwisePlayEvent, offsetSeconds, fadeInSeconds);
}

// Stops all other music first, so _activeMusicEvents holds just this event afterwards and
// HeardSongTime knows which one to ask about.
void WwiseAudioProducer::PlayAudioEvent(const std::string& eventName, float offsetSeconds, float fade) {
    StopAllSongs();
    Log.Debug("PlayAudioEvent() | PostEvent:{}", eventName);
    _engine->PostEvent(eventName, Guard([this](const MusicCue& cue) { OnMusicCallback(cue); }));
    _activeMusicEvents.push_back(eventName);
    if (offsetSeconds > 0) {
        // The event is held without a fade while it jumps, so that its opening is not what is
        // heard, and resumes in the next frame. An offset of 12.5 seconds seeks to 12500
        // milliseconds. The fade applies to this resume alone; without an offset the event simply
        // starts.
        _engine->PauseEvent(eventName, {});
        _engine->SeekOnEvent(eventName, TimeUtils::SecondsToMilliseconds(offsetSeconds));
        _resumeAfterSeek = Scheduler::NextFrame([=, this] { _engine->ResumeEvent(eventName, Exp3(fade)); });
    }
}

void WwiseAudioProducer::StopSong(int songId, float fadeOutSeconds) {
    if (const SongDetails* song = FindSong(songId))
        StopMusicEvent(song->WwisePlayEvent, fadeOutSeconds);
}

void WwiseAudioProducer::StopSongPreview(int songId, float fadeOutSeconds) {
    if (const SongDetails* song = FindSong(songId))
        StopMusicEvent(song->WwisePreviewEvent, fadeOutSeconds);
}

void WwiseAudioProducer::StopMusicEvent(const std::string& eventName, float fadeOutSeconds) {
    _engine->StopEvent(eventName, Exp3(fadeOutSeconds));
    // The stop is sent even for an event that is not listed. Removing a listed one makes
    // HeardSongTime return nothing once the list is empty.
    if (const auto active = std::ranges::find(_activeMusicEvents, eventName); active != _activeMusicEvents.end())
        _activeMusicEvents.erase(active);
}

void WwiseAudioProducer::PauseSong(int songId, float fadeOutSeconds) {
    if (const SongDetails* song = FindSong(songId)) {
        // A pause in the frame of a start must not be undone by that start's own resume.
        _resumeAfterSeek.Dispose();
        // The event stays in _activeMusicEvents during a pause, so HeardSongTime still asks the
        // engine about it and StopAllSongs still ends it.
        _engine->PauseEvent(song->WwisePlayEvent, Linear(fadeOutSeconds));
    }
}

void WwiseAudioProducer::ResumeSong(int songId, float fadeInSeconds) {
    if (const SongDetails* song = FindSong(songId))
        _engine->ResumeEvent(song->WwisePlayEvent, Exp3(fadeInSeconds));
}

void WwiseAudioProducer::StopAllSongs() {
    Log.Debug("StopAllSongs()");
    // The list is emptied before the first stop. The fade lasts one second, so when PlayAudioEvent
    // calls this, the old song dies away under the new one.
    for (const std::string& eventName : std::exchange(_activeMusicEvents, {}))
        _engine->StopEvent(eventName, Exp3(1));
}

std::optional<double> WwiseAudioProducer::HeardSongTime() const {
    // The last entry is the event posted most recently. Without music there is no time, which
    // differs from a time of 0.
    return _activeMusicEvents.empty() ? std::nullopt : _engine->HeardTime(_activeMusicEvents.back());
}

// Passes the engine's cues on. Beats and bars go out twice, as an event asset for whatever listens
// to assets and as a message on the broker; only beats carry a position.
void WwiseAudioProducer::OnMusicCallback(const MusicCue& cue) const {
    switch (cue.Type) {
    case MusicCueType::Marker:
        // Other labels are ignored. "Singing" publishes true and "Not Singing" false, in both
        // cases for the vocalist.
        if (cue.Label == "Singing" || cue.Label == "Not Singing")
            MessageBroker::Publish(PerformerSingingState{CharacterRole::Vocals, cue.Label == "Singing"});
        break;
    case MusicCueType::Bar:
        TempoBarEvent->Raise();
        MessageBroker::Publish(MusicEventMessage{MusicEventType::Bar});
        break;
    case MusicCueType::Beat:
        TempoBeatEvent->Raise();
        MessageBroker::Publish(MusicEventMessage{MusicEventType::Beat, cue.Milliseconds});
        break;
    }
}

void WwiseAudioProducer::PlayExternalSound(const std::string& fileName) {
    // One engine event serves all single sounds and the file is chosen by name: "clap" plays
    // "clap.wem". Raised ExternalAudioEvents arrive here too.
    _engine->PostExternalEvent("Play_OneShot", fileName + ".wem");
}

void WwiseAudioProducer::PlayExternalSoundInALoop(const std::string& fileName) {
    _engine->PostExternalEvent("Play_Loop", fileName + ".wem");
}

void WwiseAudioProducer::StopExternalSoundLoop() {
    // Names no file, so the caller need not remember which loop it started.
    _engine->PostEvent("Stop_Loop");
}

void WwiseAudioProducer::PlayCrowdAudio(float fadeInSeconds) {
    _engine->PostEvent(CrowdEvent);
    // The resume brings the fade in, and also lifts a pause left by PauseCrowdAudio.
    ResumeCrowdAudio(fadeInSeconds);
}

void WwiseAudioProducer::StopCrowdAudio(float fadeOutSeconds) {
    _engine->StopEvent(CrowdEvent, Linear(fadeOutSeconds));
}

void WwiseAudioProducer::PauseCrowdAudio(float fadeOutSeconds) {
    _engine->PauseEvent(CrowdEvent, Linear(fadeOutSeconds));
}

void WwiseAudioProducer::ResumeCrowdAudio(float fadeInSeconds) {
    _engine->ResumeEvent(CrowdEvent, Linear(fadeInSeconds));
}

void WwiseAudioProducer::SetCrowdAudioIntensity(float normalizedIntensity) {
    // Handed on as it is; keeping the value in range is up to the caller.
    _engine->SetParameter(CrowdParameter, normalizedIntensity);
}

} // namespace backline
