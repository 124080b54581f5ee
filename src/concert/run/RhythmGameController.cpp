/*
 * Drives a concert as a state machine whose phase decides what each call may do. `Initialize`
 * prepares the schedule, clock, score and meters and leaves the phase at Waiting; `StartPlaying`
 * lets `Update` run. Each frame then advances the clock, starts the song if it is silent, spawns
 * due notes and moves them. Hits come back from the lanes through `OnHit` into the tally, which
 * feeds the displays and the final result. Pausing or failing silences the song, and the way back
 * leads through a rewind and countdown to `Resume`.
 */
#include "concert/run/RhythmGameController.h"

#include "concert/crowd/CrowdAudioHandler.h"
#include "concert/crowd/CrowdMeter.h"
#include "concert/hud/RhythmGameScoreboard.h"
#include "concert/hud/RhythmGameStarProgress.h"
#include "concert/lanes/RhythmGameLane.h"
#include "concert/lanes/RhythmGameLaneSet.h"
#include "concert/level/MetreHelpers.h"
#include "concert/run/EndRequests.h"
#include "core/AppPause.h"
#include "model/band/GenresHelper.h"
#include "model/contracts/IAudioProducer.h"
#include "model/data/StaticData.h"
#include "model/rules/PerformanceProgressHelper.h"
#include "model/user/AppModel.h"
#include "model/user/SagaMapHelpers.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/scene/Application.h"
#include "ui/audio/MusicEventMessage.h"
#include "ui/events/EventChannels.h"

namespace backline {
namespace {

constexpr Logger Log{"RhythmGameController"};
constexpr int ConcertFrameRate = 60;
constexpr int MenuFrameRate = 30;

// The reference points into the static data, so no copy is made. A missing id throws KeyNotFound,
// because a default would quietly skew how a battle is scored.
const TunableDescription& Tunable(std::string_view id) {
    const auto* tunable = FindById(StaticData::Instance().Tunables, id);
    if (!tunable)
        Throw(ExceptionType::KeyNotFound, "The static data has no tunable {}", id);
    return *tunable;
}

/// A battle has no record of its own, so it is played as a concert that has no stars and cannot fail.
PerformanceDescription PerformanceOf(const RhythmGameStartInfo& startInfo) {
    if (!startInfo.IsBattleOfTheBands) {
        if (!startInfo.Performance)
            Throw(ExceptionType::InvalidArgument, "The start record of a concert has no {}", "Performance");
        return *startInfo.Performance;
    }
    const auto& battle = startInfo.BattlePerformance;
    return {.Id = startInfo.PerformanceId,
            .CrowdInfo = startInfo.CrowdInfo,
            .Difficulty = battle ? battle->Difficulty : PerformanceDifficulty::Easy,
            .RecommendedPower = Tunable("BattleRecommendedPower").IntegerValue,
            .PowerMultiplier = Tunable("BattlePowerMultiplier").FloatValue,
            .NoFailModeActive = true};
}

// Weights in the start record replace the static ones as a whole; the two are not merged. Should
// the static data list a gesture twice, `emplace` keeps the first weight.
std::map<RhythmGameGesture, float> GestureWeightsOf(const RhythmGameStartInfo& startInfo) {
    if (startInfo.GestureWeights)
        return *startInfo.GestureWeights;
    std::map<RhythmGameGesture, float> weights;
    for (const GestureTuning& tuning : StaticData::Instance().GestureTuning)
        weights.emplace(tuning.Gesture, tuning.Weight);
    return weights;
}

} // namespace

BACKLINE_MEMBERS(RhythmGameController, HoldGestureInterval, ScoreTuning, RewindTime, RewindSpeed, FinishDelayInSeconds,
                 _songFadeInSeconds, _songFadeOutSeconds, _heartbeatIntervalSeconds, LaneSet, ScoreText,
                 ScoreTextSettings, SongProgressSlider, Scoreboard, _crowdMeter, _crowdAudioHandler, _starProgress,
                 _fpsTracker, RhythmGameAssetsInitializedGameEvent, IntroCallback, PlayExit, StartCallback,
                 FinishCallback, OnPause, OnResume, PlayCountdown, StopCountdown, OnBeat, OnBar, OnSongFail,
                 ComboUpdated, StartPlaying, Pause, TutorialPause, Resume, Score, ComboScore);

void RhythmGameController::OnEnable() {
    OwnWhileEnabled(RhythmGameAssetsInitializedGameEvent->Raised.Subscribe(
        [this] { IntroCallback.Invoke(_startInfo.PerformanceId); }));
    for (const auto& entry : LaneSet->Lanes)
        OwnWhileEnabled(entry.Lane->OnHit.Subscribe([this](const RhythmGameHitResult& result) { OnHit(result); }));
    SubscribeToMessages();

    // Leaving the app can raise both a pause and a loss of focus. The first moves the phase to
    // Paused, so the second finds nothing to do and the menu is requested once.
    const auto pauseIfPlaying = [this](bool isAway) {
        if (isAway && _phase == Phase::Playing)
            Pause();
    };
    OwnWhileEnabled(Application::PauseChanged().Subscribe(pauseIfPlaying));
    OwnWhileEnabled(Application::FocusChanged().Subscribe([=](bool hasFocus) { pauseIfPlaying(!hasFocus); }));
    OwnWhileEnabled(Scheduler::Interval(_heartbeatIntervalSeconds, [this] {
        // The phase test also protects `_telemetry`, which is empty until `Initialize`; Playing
        // cannot be reached before that.
        if (_phase == Phase::Playing)
            _telemetry->SendHeartbeat(Time(), _fpsTracker->GetFPSInfo());
    }));
}

void RhythmGameController::SubscribeToMessages() {
    using MessageBroker::Receive;
    // No phase test is needed here, since `Interrupt` ignores phases in which there is nothing to
    // pause.
    OwnWhileEnabled(Receive<AppPause>().Where(&AppPause::IsPaused).Subscribe([this](const auto&) { Pause(); }));
    OwnWhileEnabled(Receive<MusicEventMessage>().Subscribe([this](const auto& music) { HandleMusicEvents(music); }));
    OwnWhileEnabled(Receive<EndWithStarsRequest>().Subscribe([this](const auto& end) { EndWithStars(end.Stars); }));
    OwnWhileEnabled(Receive<EndWithScoreRequest>().Subscribe([this](const auto& end) { EndWithScore(end.Score); }));
    OwnWhileEnabled(Receive<EndWithTagsRequest>().Subscribe([this](const EndWithTagsRequest& end) {
        EndWithTags(end.EndWithHighscoreTag, end.EndWithFullComboTag, end.EndWithFullPerfectTag);
    }));
}

void RhythmGameController::OnDestroy() {
    Application::SetTargetFrameRate(MenuFrameRate);
}

void RhythmGameController::Initialize(RhythmGameStartInfo startInfo) {
    Application::SetTargetFrameRate(ConcertFrameRate);
    _startInfo = std::move(startInfo);
    // `NoteSchedule` requires a validated level, so this must come before the schedule is built.
    _startInfo.LevelInfo = MetreHelpers::Validate(std::move(_startInfo.LevelInfo));
    _performance = PerformanceOf(_startInfo);
    _audioProducer = &ServiceContainer::Instance().Resolve<IAudioProducer>();
    _telemetry.emplace(_startInfo.PerformanceId);

    _schedule = NoteSchedule(_startInfo, *LaneSet);
    // The clock starts one crossing time early, so that the first notes have their full way to
    // travel. With a start at 0 and a crossing time of 2 seconds it begins at -2.
    _timeKeeper.ResetTime(_schedule.StartTime() - _startInfo.TimeToCross);
    LaneSet->Initialize(_startInfo.TimeToCross, _startInfo.LevelInfo.Metre, HoldGestureInterval);

    _scoreHelper.emplace(_startInfo.LevelInfo, _performance, *ScoreTuning, GestureWeightsOf(_startInfo),
                         HoldGestureInterval);
    _bandPower = GenresHelper::TotalBandPower(_startInfo.Performers, _performance.CrowdInfo);
    SongProgressSlider->SetInteractable(false);
    // Grouped like every other score in the game; a short text needs no allocation.
    _animatedScoreText.emplace(*ScoreText, ScoreTextSettings,
                               [this](int score) { ScoreText->SetValue(FormatValue(score, "N0")); });
    _starProgress->Initialize(_performance);
    // The callback holds a handle instead of a bare `this`, and answers false once the controller
    // is gone.
    _crowdMeter->Initialize(_performance.Difficulty, _performance.NoFailModeActive,
                            [self = Handle(*this)] { return self && self->OnFailTriggered(); });
    // Set last, because this is what makes `IsUnderWay` true; until then `StartPlaying` and the
    // debug endings do nothing.
    _phase = Phase::Waiting;
}

void RhythmGameController::StartPlaying() {
    if (IsUnderWay())
        _phase = Phase::Playing;
}

void RhythmGameController::Update() {
    if (_phase != Phase::Playing)
        return;
    // A rewind still running would go on resetting the clock and fight with the time added below.
    _rewindTweener.Kill();
    _timeKeeper.AddTime(Clock::DeltaTime());
    // This serves both the first start, which waits in silence while the time is negative, and
    // each resume, where pausing or failing has cleared `_audioIsPlaying`.
    if (!_audioIsPlaying && Time() > 0)
        StartSong();
    // Notes spawn ahead by the crossing time: at second 10 with a crossing time of 2, those due
    // before second 12 appear.
    _schedule.SpawnBefore(Time() + _startInfo.TimeToCross, *LaneSet);
    MoveNotes();
    // The miss of the very last note may just have failed the concert, which then ends no other way.
    if (_phase == Phase::Playing && _schedule.IsEmpty() && !LaneSet->HasSpawnedItems())
        Finish(FinishDelayInSeconds);
}

void RhythmGameController::StartSong() {
    Log.Info("Start playing song. _playingTime: {0}", Time());
    // The song starts at the clock's own position, so a resume or a start in mid-song stays in
    // step with the notes.
    _audioProducer->PlaySong(_startInfo.SongId, Time(), _songFadeInSeconds);
    _audioIsPlaying = true;
    StartCallback.Invoke();
}

void RhythmGameController::MoveNotes() {
    LaneSet->UpdatePlayingTime(Time(), _timeKeeper.DeltaTime());
    SongProgressSlider->SetValue(InverseLerp(_schedule.StartTime(), _schedule.FinishTime(), Time()));
}

void RhythmGameController::HandleMusicEvents(const MusicEventMessage& message) {
    switch (message.Type) {
    case MusicEventType::Beat:
        OnBeat.Invoke();
        return HandleBeat(message.CurrentPosition);
    case MusicEventType::Bar:
        return OnBar.Invoke();
    }
    Throw(ExceptionType::OutOfRange, "Unknown music event {}", static_cast<int>(message.Type));
}

void RhythmGameController::HandleBeat(int milliseconds) {
    // A song that is fading out says nothing about where the next one will start.
    if (_audioIsPlaying)
        _timeKeeper.SyncTime(static_cast<float>(milliseconds) / 1000);
}

void RhythmGameController::OnHit(const RhythmGameHitResult& result) {
    _telemetry->Record(result, Time());
    // The tally is updated before anything reads it: the scoreboard, score text and stars below
    // all show this hit. If the crowd meter fails the concert from `HandleHit`, the reported score
    // includes it too.
    _tally.Add(result.HitType, _scoreHelper->CalculateFretPoints(_bandPower, result));
    Scoreboard->Show(result.HitType, ComboScore(), _tally.ComboCount());
    _crowdMeter->HandleHit(result.HitType, result.Gesture);
    _animatedScoreText->UpdateValue(Score());
    _starProgress->SetValue(Score());
    ComboUpdated.Invoke(_tally.ComboCount());
}

// Works from two phases only. While playing, it stops the song and raises `OnPause`; during a
// countdown the song is already silent, so only the countdown is stopped. In other phases it
// returns without any event.
void RhythmGameController::Interrupt(bool requestMenu) {
    const bool wasPlaying = _phase == Phase::Playing;
    if (!wasPlaying && _phase != Phase::CountingDown)
        return;
    // The phase changes before the events go out, so a listener that asks for it sees Paused.
    _phase = Phase::Paused;
    if (wasPlaying) {
        _audioProducer->StopSong(_startInfo.SongId, _songFadeOutSeconds);
        _audioIsPlaying = false;
    } else {
        StopCountdown.Invoke();
    }
    if (requestMenu)
        PauseMenuRequested.Invoke();
    if (wasPlaying)
        OnPause.Invoke();
}

void RhythmGameController::StartResumeCountdown() {
    if (!IsUnderWay())
        return;
    LaneSet->DeleteMissedFrets();
    const auto windTo = [this](float time) {
        _timeKeeper.ResetTime(time);
        MoveNotes();
    };
    // With a rewind of 5 seconds at speed 3, a clock at 60 winds back to 55 in about 1.67 seconds.
    // The floor of 1 keeps a speed of 0 from dividing by zero. The schedule is not wound back, so
    // notes already handed to the lanes are not spawned again.
    _rewindTweener.To(Time(), Time() - RewindTime, RewindTime / std::max(RewindSpeed, 1.0f), windTo, Ease::InCubic);
    _phase = Phase::CountingDown;
    PlayCountdown.Invoke();
}

// Does not start the song itself: the next `Update` finds it silent and plays it from the rewound
// time.
void RhythmGameController::Resume() {
    if (!IsUnderWay())
        return;
    _phase = Phase::Playing;
    OnResume.Invoke();
}

// The answer tells the crowd meter whether the fail took effect. Changing the phase first stops
// `Update` from finishing the same concert.
bool RhythmGameController::OnFailTriggered() {
    if (_phase != Phase::Playing)
        return false;
    _phase = Phase::Failed;
    _audioProducer->PauseSong(_startInfo.SongId, _songFadeOutSeconds);
    _audioIsPlaying = false;
    _telemetry->SendTaps();
    // The remaining time is cut to whole seconds: a finish at 95.5 seen from 60 gives 35.
    RhythmGameFailed.Invoke({.ConcertId = _startInfo.PerformanceId,
                             .UniqueId = _telemetry->UniqueId(),
                             .Score = Score(),
                             .SecondsRemaining = static_cast<int>(_schedule.FinishTime() - Time()),
                             .StarsEarned = StarCount()});
    OnSongFail.Invoke();
    return true;
}

// Nothing here touches the tally, so score and combo carry on from the moment of the fail.
void RhythmGameController::ResumeFromFail() {
    _crowdMeter->Restart();
    StartResumeCountdown();
}

// Can be called before `Initialize`, when there is no telemetry to send; the exit is played all
// the same.
void RhythmGameController::EndConcert() {
    if (_telemetry)
        _telemetry->SendTaps();
    PlayExit.Invoke(_startInfo.PerformanceId);
}

void RhythmGameController::Finish(float delay) {
    if (!IsUnderWay())
        return;
    // Leaving the phases under way makes a second call return early, so the result is reported
    // once even if a debug request arrives during the delay.
    _phase = Phase::Finished;
    FinishCallback.Invoke();
    _telemetry->SendTaps();
    // Without a delay the result goes out within this call, so whatever changes the tally must do
    // so beforehand.
    if (delay < 0.0005f)
        ReportResult();
    else
        Own(Scheduler::Timer(delay, [this] { ReportResult(); }));
}

// Runs after the delay and reads the stars and the summary only now, from a tally that also holds
// the debug menu's changes.
void RhythmGameController::ReportResult() {
    _audioProducer->SetCrowdAudioIntensity(_crowdAudioHandler->GetNormalizedCrowdIntensityFromStars(StarCount()));
    Finished.Invoke(_tally.Summarize(_startInfo.Performers, _bandPower));
}

int RhythmGameController::StarCount() const {
    return PerformanceProgressHelper::GetStarCount(_performance, Score());
}

void RhythmGameController::EndWithStars(int stars) {
    // A battle has no stars to aim at.
    EndWithScore(_startInfo.IsBattleOfTheBands ? Score()
                                               : PerformanceProgressHelper::GetPointsForStars(_performance, stars));
}

void RhythmGameController::EndWithScore(int score) {
    if (!IsUnderWay())
        return;
    // The score must be in place before `Finish(0)`, which reports at once.
    _tally.SetScore(score);
    Finish(0);
}

void RhythmGameController::EndWithTags(bool highscore, bool fullCombo, bool fullPerfect) {
    using enum RhythmGameHitType;
    if (!IsUnderWay())
        return;
    if (highscore) {
        // Beats the stored record by one point: a best of 12000 gives 12001. With no record yet,
        // the current score stands, raised to at least 1.
        const auto best = SagaMapHelpers::GetHighScore(AppModel::ReadUser().SagaMap(), _startInfo.PerformanceId);
        _tally.SetScore(best ? *best + 1 : std::max(Score(), 1));
    }
    if (fullCombo)
        _tally.SetHitCount(Miss, 0);
    // Leaves a single PerfectPlus and sets the other three grades to 0, so the summary holds no
    // lesser hit among them, whatever was played.
    if (fullPerfect) {
        for (const RhythmGameHitType grade : {Miss, Great, Perfect, PerfectPlus})
            _tally.SetHitCount(grade, grade == PerfectPlus ? 1 : 0);
    }
    Finish(0);
}

} // namespace backline
