#pragma once

#include "concert/clock/TimeKeeper.h"
#include "concert/level/RhythmGameStartInfo.h"
#include "concert/run/NoteSchedule.h"
#include "concert/run/RunTelemetry.h"
#include "concert/score/ScoreTally.h"
#include "concert/score/ScoreTuningAsset.h"
#include "ui/bindings/text/AnimatedTextInt.h"

namespace backline {

class CrowdAudioHandler;
class CrowdMeter;
class GameEvent;
class IAudioProducer;
class RhythmGameScoreboard;
class RhythmGameStarProgress;
class Slider;
struct MusicEventMessage;

/// Runs one concert: keeps its clock, feeds the lanes, keeps the score, and pauses, fails and finishes it.
class RhythmGameController : public Component {
    BACKLINE_TYPE(Component);

public:
    enum class Phase { Uninitialized, Waiting, Playing, Paused, CountingDown, Failed, Finished };

    /// The seconds between two ticks of a held note.
    float HoldGestureInterval = 0.2f;
    std::shared_ptr<ScoreTuningAsset> ScoreTuning;
    /// How far a resume winds the song back, and how many times faster than it plays.
    float RewindTime = 5;
    float RewindSpeed = 3;
    float FinishDelayInSeconds = 2;
    Handle<RhythmGameLaneSet> LaneSet;
    Handle<Text> ScoreText;
    AnimatedTextInt::Settings ScoreTextSettings;
    Handle<Slider> SongProgressSlider;
    Handle<RhythmGameScoreboard> Scoreboard;
    std::shared_ptr<GameEvent> RhythmGameAssetsInitializedGameEvent;

    /// These two carry the performance id.
    Event<int> IntroCallback;
    Event<int> PlayExit;
    /// The song starts, also after each resume.
    Event<> StartCallback;
    Event<> FinishCallback;
    Event<> OnPause;
    Event<> OnResume;
    /// The countdown is the scene's, and ends by calling `Resume`.
    Event<> PlayCountdown;
    Event<> StopCountdown;
    Event<> OnBeat;
    Event<> OnBar;
    Event<> OnSongFail;
    Event<int> ComboUpdated;

    Event<RhythmGameResultSummary> Finished;
    Event<RhythmGameFailInfo> RhythmGameFailed;
    Event<> PauseMenuRequested;

    /// Once only. Throws InvalidArgument for a regular concert without a performance.
    void Initialize(RhythmGameStartInfo startInfo);
    void StartPlaying();
    void Pause() { Interrupt(true); }
    /// Pauses without asking for the menu.
    void TutorialPause() { Interrupt(false); }
    void StartResumeCountdown();
    void Resume();
    void ResumeFromFail();
    void EndConcert();

    /// These serve the debug menu. The crossing time only changes how early notes spawn.
    void EndWithStars(int stars);
    void EndWithScore(int score);
    void EndWithTags(bool highscore, bool fullCombo, bool fullPerfect);
    void SetTimeToCross(float seconds) { _startInfo.TimeToCross = seconds; }

    Phase CurrentPhase() const { return _phase; }
    /// In seconds of the song; negative while the first notes are on their way.
    float Time() const { return _timeKeeper.Time(); }
    int Score() const { return _tally.Score(); }
    int ComboScore() const { return _tally.ComboScore(); }
    const ScoreTally& Tally() const { return _tally; }

private:
    static constexpr float ClockHalfLife = 1;

    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void SubscribeToMessages();

    void StartSong();
    void MoveNotes();
    void HandleMusicEvents(const MusicEventMessage& message);
    void HandleBeat(int milliseconds);
    void OnHit(const RhythmGameHitResult& result);
    void Interrupt(bool requestMenu);
    /// False when the concert is not playing, and so does not fail.
    bool OnFailTriggered();
    void Finish(float delay);
    void ReportResult();
    /// Between `Initialize` and the finish.
    bool IsUnderWay() const { return _phase != Phase::Uninitialized && _phase != Phase::Finished; }
    int StarCount() const;

    float _songFadeInSeconds = 1;
    float _songFadeOutSeconds = 1;
    int _heartbeatIntervalSeconds = 10;
    Handle<CrowdMeter> _crowdMeter;
    Handle<CrowdAudioHandler> _crowdAudioHandler;
    Handle<RhythmGameStarProgress> _starProgress;
    Handle<FPSTracker> _fpsTracker;

    Phase _phase = Phase::Uninitialized;
    bool _audioIsPlaying = false;
    RhythmGameStartInfo _startInfo;
    /// The record's own, or the stand-in by which a battle is scored.
    PerformanceDescription _performance;
    int _bandPower = 0;
    TimeKeeper _timeKeeper{0, ClockHalfLife};
    NoteSchedule _schedule;
    ScoreTally _tally;
    std::optional<ScoreHelper> _scoreHelper;
    std::optional<RunTelemetry> _telemetry;
    std::optional<AnimatedTextInt> _animatedScoreText;
    IAudioProducer* _audioProducer = nullptr;
    Tween _rewindTweener;
};

} // namespace backline
