#pragma once

#include "concert/results/ResultViewModel.h"
#include "concert/rewards/RewardViewModel.h"
#include "concert/scene/ConcertStates.h"
#include "core/observable/ObservableList.h"
#include "ui/ratings/RatingsPrompt.h"
#include "ui/tutorial/TutorialViewModel.h"

#include <deque>

namespace backline {

struct PerformanceDescription;

/// A concert's result, on two pages: the score, then the details with the rewards, which come when the backend answers.
class PerformanceEndBookendViewModel : public WithState<ResultViewModel, PerformanceEndBookendState> {
    BACKLINE_TYPE(ResultViewModel);

public:
    BoolProperty ShowScoreScreen{true};
    /// 0 for a star that the concert does not have.
    IntProperty StarScore1, StarScore2, StarScore3, StarScore4, StarScore5;
    ObservableProperty<std::vector<int>> StarPoints;
    IntProperty Stars;
    BoolProperty DisplayDisc1, DisplayDisc2, DisplayDisc3, DisplayDisc4, DisplayDisc5;
    IntProperty SongId;
    IntProperty Difficulty;

    IntProperty PerfectPlus, Perfect, Great, Miss;
    IntProperty LongestCombo;

    /// Empty for a role that the band lacks.
    StringProperty GuitaristId, SingerId, DrummerId, BassistId;
    BoolProperty HasGuitarist, HasSinger, HasDrummer, HasBassist;
    IntProperty GuitaristScore, SingerScore, DrummerScore, BassistScore;
    /// 2 for the best of the band, 0 for the weakest, 1 between.
    IntProperty GuitaristColor, SingerColor, DrummerColor, BassistColor;
    IntProperty PerformerScoreMin, PerformerScoreMax;

    IntProperty PerformerToDisplay;
    StringProperty PerformerSpeech;

    BoolProperty ShowRewards;
    ObservableList<RewardViewModel> Rewards;

    IntProperty EnergyCost;
    BoolProperty CanPlayerRetryPerformance;

    BoolProperty ShowFlashbackTutorial;
    BoolProperty IsTutorialActive;
    BoolProperty IsFirstConcertTutorial;
    std::shared_ptr<TutorialViewModel> FirstConcertTutorial = MakeViewModel<TutorialViewModel>();
    std::shared_ptr<InAppReviewViewModel> Reviewer = MakeViewModel<InAppReviewViewModel>();

    void ContinueFromScoreScreen();
    /// Reveals the performers that were won, then leaves for the world map.
    void ContinueFromStatsScreen();
    void GoToWorldMap();
    void GoToHub();
    void Retry();

protected:
    void Initialize(const UserReadGuard& user) override;

private:
    void ShowStars(const PerformanceDescription& concert);
    void ShowGrades();
    void ShowBand();
    void OnSubmitted();
    void Leave(GameScene scene, std::any state);

    std::deque<int> _newPerformers;
};

} // namespace backline
