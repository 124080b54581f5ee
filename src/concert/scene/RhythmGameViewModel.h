#pragma once

#include "concert/scene/ConcertStates.h"
#include "concert/stage/PerformerViewModel.h"
#include "core/observable/ObservableList.h"
#include "ui/tutorial/TutorialViewModel.h"

namespace backline {

/// The concert's scene: it hands the start record to the controller, answers a finish, a fail and a pause with their
/// screens, and leads the player out again.
class RhythmGameViewModel : public ViewModelWithState<RhythmGameState> {
    BACKLINE_TYPE(ViewModelBase);

public:
    /// Setting it starts the run.
    ObservableProperty<std::shared_ptr<const RhythmGameStartInfo>> InitializationInfo;
    ObservableList<PerformerViewModel> Performers;
    /// A result or fail form is up.
    BoolProperty IsFinished;
    BoolProperty ShowBlur;
    IntProperty VenueId;
    TriggerProperty ResumeTrigger;
    TriggerProperty ResumeFromFailTrigger;
    /// Plays the exit sequence, whose end calls `Exit`.
    TriggerProperty EndConcertTrigger;
    std::shared_ptr<TutorialViewModel> FlashbackConcertTutorial = MakeViewModel<TutorialViewModel>();
    std::shared_ptr<TutorialViewModel> FirstConcertTutorial = MakeViewModel<TutorialViewModel>();
    std::shared_ptr<TutorialViewModel> FlickGestureTutorial = MakeViewModel<TutorialViewModel>();
    BoolProperty ShowGestureTutorial;
    BoolProperty ShowFlickTutorial;
    BoolProperty OptimizeForPerformance;
    BoolProperty IsBattleOfTheBands;

    void OnFinished(const RhythmGameResultSummary& summary);
    void OnSongFailed(const RhythmGameFailInfo& failInfo);
    void OpenPauseMenu();
    void CheckGestureTutorial();

    /// Changes to the scene that the last screen chose, or else to the world map.
    void Exit() const;
    void GoToWorldMap() const;
    void GoToHub() const;

protected:
    void Initialize(const UserReadGuard& user) override;
    void OnEnable() override;

private:
    /// Throws for a scene that was opened without one.
    const RhythmGameStartInfo& StartInfo() const;
    std::vector<BandMember> Band() const;
    void SetFormIsUp(bool isUp);

    void FinishBattle(const RhythmGameResultSummary& summary);
    void FinishConcert(RhythmGameResultSummary summary);
    void Retry();
    void ResumePerformanceFromFail();
    void PlayExitAndGoToScene(GameScene scene, std::any state);
    LeaveConcertCallback LeaveCallback();
    void Leave(GameScene scene, const std::any& state) const;

    std::optional<int> _prevHighScore;
    bool _isFlashbackTutorial = false;
    bool _isFirstConcertTutorial = false;
    bool _isInTutorial = false;
    GameScene _nextScene = GameScene::WorldMap;
    std::any _nextSceneState;
    Subscription _singing;
};

} // namespace backline
