/*
 * Leads the player from a finished concert to the next place. Initialize fills the score, stars,
 * hit counts and a bar for each role straight from the state, so those need no answer from the
 * backend. The rewards wait for the submission, and OnSubmitted then fills them and notes the
 * performers among them. The player goes from the score screen to the stats screen, sees those
 * performers revealed if there are any, and leaves through Leave, which hands the chosen scene to
 * the owner's callback. Retry is closed during the first concert's tutorial.
 */
#include "concert/results/PerformanceEndBookendViewModel.h"

#include "backend/concerts/ResultCmds.h"
#include "backend/content/BundleCmds.h"
#include "concert/launch/LaunchCmds.h"
#include "concert/results/EndScreens.h"
#include "concert/rewards/RewardsHelper.h"
#include "core/helpers/CollectionExtensions.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/rules/PerformanceProgressHelper.h"
#include "model/tutorial/TutorialCmds.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "model/user/Tutorial.h"
#include "ui/navigation/CollectionStates.h"
#include "ui/navigation/WorldMapState.h"
#include "ui/popups/ResourcePopups.h"
#include "ui/views/View.h"

namespace backline {
namespace {

/// The properties that show one role.
struct RoleBar {
    CharacterRole Role;
    // References into the view model, so that setting a bar sets the bound property. A bar must
    // not outlive the view model.
    BoolProperty& IsPresent;
    StringProperty& Id;
    IntProperty& Score;
    IntProperty& Color;
};

// Gives 2 to the best, 1 to those between and 0 to the weakest. Scores of 500, 400, 300 and 300
// give 2, 1, 0 and 0. Those who tie for the best all get 2.
int ColorCode(int score, int weakest, int best) {
    // Has to come before the comparison with the best: when nobody scored, the best is 0 as well,
    // and every bar would get 2.
    if (score <= 0)
        return 0;
    if (score >= best)
        return 2;
    return score > weakest ? 1 : 0;
}

} // namespace

BACKLINE_MEMBERS(PerformanceEndBookendViewModel, ShowScoreScreen, StarScore1, StarScore2, StarScore3, StarScore4,
                 StarScore5, StarPoints, Stars, DisplayDisc1, DisplayDisc2, DisplayDisc3, DisplayDisc4, DisplayDisc5,
                 SongId, Difficulty, PerfectPlus, Perfect, Great, Miss, LongestCombo, GuitaristId, SingerId, DrummerId,
                 BassistId, HasGuitarist, HasSinger, HasDrummer, HasBassist, GuitaristScore, SingerScore, DrummerScore,
                 BassistScore, GuitaristColor, SingerColor, DrummerColor, BassistColor, PerformerScoreMin,
                 PerformerScoreMax, PerformerToDisplay, PerformerSpeech, ShowRewards, Rewards, EnergyCost,
                 CanPlayerRetryPerformance, ShowFlashbackTutorial, IsTutorialActive, IsFirstConcertTutorial,
                 FirstConcertTutorial, Reviewer, ContinueFromScoreScreen, ContinueFromStatsScreen, GoToWorldMap,
                 GoToHub, Retry);
BACKLINE_VIEW(PerformanceEndBookendView, View<PerformanceEndBookendViewModel>);

void PerformanceEndBookendViewModel::Initialize(const UserReadGuard& user) {
    // Read once and kept in the property. Completing the tutorial later does not change it, so the
    // form behaves as a tutorial to its end.
    IsFirstConcertTutorial.Set(user.Tutorial().IsArmed(TutorialName::FirstConcert));
    IsTutorialActive.Set(IsFirstConcertTutorial.Value());

    const PerformanceDescription& concert = StaticData::Instance().PerformanceById.at(CurrentState.PerformanceId);
    EnergyCost.Set(concert.EnergyCost);
    SongId.Set(concert.SongId);
    Difficulty.Set(static_cast<int>(concert.Difficulty));
    Title.SetLocalized(StaticData::Instance().SongsById.at(concert.SongId).NameKey);

    // The speaker and the line are drawn once here, so they stay the same while the form is open.
    const ClosingWords words = PickClosingWords(CurrentState.PerformerIdsAndRoles, "PT_EndFlow_CharacterMessage_");
    PerformerToDisplay.Set(words.PerformerId);
    PerformerSpeech.Set(words.Line);

    ShowStars(concert);
    ShowGrades();
    ShowBand();

    // Without a submission no rewards will arrive, so that part is opened at once instead of
    // waiting for OnSubmitted.
    if (CurrentState.SubmitCmd)
        CurrentState.SubmitCmd->WhenFinished(Guard([this] { OnSubmitted(); }));
    else
        ShowRewards.Set(true);
}

void PerformanceEndBookendViewModel::ShowStars(const PerformanceDescription& concert) {
    const std::vector<int> points = PerformanceProgressHelper::CalculateStarPoints(concert);
    const int stars = PerformanceProgressHelper::GetStarCount(concert, CurrentState.GameResult.Score);
    const std::array starScores{&StarScore1, &StarScore2, &StarScore3, &StarScore4, &StarScore5};
    const std::array discs{&DisplayDisc1, &DisplayDisc2, &DisplayDisc3, &DisplayDisc4, &DisplayDisc5};
    // The form has room for five stars. With fewer marks the remaining properties stay untouched,
    // and with more the fifth mark ends the bar.
    const std::size_t shown = std::min(points.size(), starScores.size());
    // The bar's range comes first, or it would clamp the stars' marks on it.
    ShowResult(CurrentState.GameResult, CurrentState.PrevHighScore, shown > 0 ? points[shown - 1] : 0);
    for (std::size_t i = 0; i < shown; ++i) {
        starScores[i]->Set(points[i]);
        // The index counts from 0, so 3 stars light the discs 0, 1 and 2. The comparison is
        // between a signed and an unsigned number, which cmp_greater does by value.
        discs[i]->Set(std::cmp_greater(stars, i));
    }
    StarPoints.Set(points);
    Stars.Set(stars);
}

void PerformanceEndBookendViewModel::ShowGrades() {
    const RhythmGameResultSummary& result = CurrentState.GameResult;
    PerfectPlus.Set(CountOf(result, RhythmGameHitType::PerfectPlus));
    Perfect.Set(CountOf(result, RhythmGameHitType::Perfect));
    Great.Set(CountOf(result, RhythmGameHitType::Great));
    Miss.Set(CountOf(result, RhythmGameHitType::Miss));
    LongestCombo.Set(result.HighestCombo);
}

void PerformanceEndBookendViewModel::ShowBand() {
    const std::array bars{RoleBar{CharacterRole::Guitarist, HasGuitarist, GuitaristId, GuitaristScore, GuitaristColor},
                          RoleBar{CharacterRole::Vocals, HasSinger, SingerId, SingerScore, SingerColor},
                          RoleBar{CharacterRole::Drummer, HasDrummer, DrummerId, DrummerScore, DrummerColor},
                          RoleBar{CharacterRole::Bassist, HasBassist, BassistId, BassistScore, BassistColor}};
    const auto& band = CurrentState.PerformerIdsAndRoles;
    const auto& shares = CurrentState.GameResult.ScoreByPerformer;
    // Starts at 0, which is what a role without a member keeps.
    std::array<int, bars.size()> scores{};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Only the first member of a role is shown.
        const auto member = std::ranges::find(band, bars[i].Role, &BandMember::Role);
        if (member == band.end())
            continue;
        bars[i].IsPresent.Set(true);
        bars[i].Id.Set(std::to_string(member->Id));
        scores[i] = GetValueOrDefault(shares, member->Id);
    }

    // Weakest and best are known only when all the scores are in, hence the second loop. An absent
    // role takes part with its 0: with 500, 300 and 200 and no bassist the weakest is 0, so 200
    // still gets colour 1.
    const auto [weakest, best] = std::ranges::minmax(scores);
    PerformerScoreMax.Set(best);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bars[i].Score.Set(scores[i]);
        bars[i].Color.Set(ColorCode(scores[i], weakest, best));
    }
}

void PerformanceEndBookendViewModel::OnSubmitted() {
    RunCmd<DownloadMissingAudioBundlesCmd>();
    const std::vector<RewardData> rewards =
        RewardsHelper::ToFinalViewModel(CurrentState.SubmitCmd->SubmitResultRewards);
    // Collected for ContinueFromStatsScreen, which reveals them before the world map.
    for (const RewardData& reward : rewards) {
        if (reward.PerformerItemReward)
            _newPerformers.push_back(reward.PerformerItemReward->PerformerId);
    }
    Rewards.Set(rewards);
    // Comes after the rewards are set, so that the part does not open on an empty list.
    ShowRewards.Set(true);
}

void PerformanceEndBookendViewModel::ContinueFromScoreScreen() {
    // The tutorial is completed when the player leaves the score screen, not when the concert
    // ends.
    if (IsFirstConcertTutorial.Value())
        RunCmd<MarkTutorialAsCompleteCmd>(TutorialName::FirstConcert);
    ShowScoreScreen.Set(false);
    // Retry is offered only from the stats screen on, and not in the tutorial.
    CanPlayerRetryPerformance.Set(!IsFirstConcertTutorial.Value());
}

void PerformanceEndBookendViewModel::ContinueFromStatsScreen() {
    if (_newPerformers.empty())
        return GoToWorldMap();
    // The world map waits for the popup's callback, so the player leaves only after the reveal.
    Resolve<IPopups>().Open(PopupType::PerformerRevealPopup,
                            PerformerRevealState{_newPerformers, Guard([this] { GoToWorldMap(); })});
}

void PerformanceEndBookendViewModel::GoToWorldMap() {
    Leave(GameScene::WorldMap, WorldMapState::AtLastNode());
}

void PerformanceEndBookendViewModel::GoToHub() {
    Leave(GameScene::Hub, {});
}

void PerformanceEndBookendViewModel::Leave(GameScene scene, std::any state) {
    // The owner decides how to change the scene; without a callback the form just closes.
    if (CurrentState.ContinueCallback)
        CurrentState.ContinueCallback(scene, std::move(state));
    Close();
}

void PerformanceEndBookendViewModel::Retry() {
    // Refuses by itself too, whatever CanPlayerRetryPerformance lets the view show.
    if (IsFirstConcertTutorial.Value())
        return;
    // Checked before the question, so that the player is not asked to spend energy that is
    // lacking.
    if (!AppModel::ReadUser().Inventory().HasEnoughEnergy(EnergyCost.Value())) {
        return Resolve<IPopups>().Open(
            PopupType::InsufficientResourcePopup,
            InsufficientResourceState{"EN_NotEnoughError_Title", "EN_NotEnoughError_Message", ItemType::Energy});
    }
    ConfirmEnergySpend(EnergyCost.Value(),
                       [id = CurrentState.PerformanceId, band = IdsOf(CurrentState.PerformerIdsAndRoles)] {
                           MakeCmd<LoadPerformanceCmd>(id, band)->IfError(ShowLaunchError).Execute();
                       });
}

} // namespace backline
