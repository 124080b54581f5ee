/*
 * Shows how a battle went and offers another try for gems. Initialize looks up the price and the
 * song in the static data and waits for the score's submission to finish. Refresh draws the
 * result, at first without a reward tier and again once the submission has marked the form dirty.
 * Continue passes the hub on to the owner's callback, while Retry goes through a gem check and a
 * confirmation before it launches the same battle with the same band.
 */
#include "backend/concerts/ResultCmds.h"
#include "concert/launch/LaunchCmds.h"
#include "concert/results/ResultViewModel.h"
#include "concert/scene/ConcertStates.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "ui/navigation/SceneStates.h"
#include "ui/popups/ResourcePopups.h"
#include "ui/views/View.h"

namespace backline {

/// A battle's score against the previous best and against the next reward tier.
class BattleOfTheBandsEndViewModel : public WithState<ResultViewModel, BattleOfTheBandsEndState> {
    BACKLINE_TYPE(ResultViewModel);

public:
    /// Both are 0 until the backend has answered, and in the top tier.
    IntProperty NextRewardTierScore;
    IntProperty NextRewardTierPosition;
    BoolProperty IsTopTier;
    /// The gems that a retry costs.
    IntProperty CurrencyCost;
    IntProperty SongId;

    void Continue();
    void Retry();

protected:
    void Initialize(const UserReadGuard&) override;
    void Refresh(const UserReadGuard&) override;
};

BACKLINE_MEMBERS(BattleOfTheBandsEndViewModel, NextRewardTierScore, NextRewardTierPosition, IsTopTier, CurrencyCost,
                 SongId, Continue, Retry);
BACKLINE_VIEW(BattleOfTheBandsEndView, View<BattleOfTheBandsEndViewModel>);

void BattleOfTheBandsEndViewModel::Initialize(const UserReadGuard&) {
    const StaticData& data = StaticData::Instance();
    if (const auto* battle = FindById(data.BattleOfTheBandsScoringDataList, CurrentState.BattleId)) {
        CurrencyCost.Set(battle->HardCurrencyRetryCost);
        // The battle leads to its performance, and that to the song. When either lookup fails, the
        // song and title are left unset.
        if (const auto* concert = FindById(data.BattleOfTheBandsPerformances, battle->PerformanceId)) {
            SongId.Set(concert->SongId);
            Title.SetLocalized(data.SongDetailsById.at(concert->SongId).NameKey);
        }
    }
    // The tier is read only in Refresh, so the end of the submission has to ask for another one.
    // Without a submission there is nothing to wait for, and the tier stays at 0.
    if (CurrentState.SubmitCmd)
        CurrentState.SubmitCmd->WhenFinished(Guard([this] { MarkAsDirty(); }));
}

void BattleOfTheBandsEndViewModel::Refresh(const UserReadGuard&) {
    const auto& submission = CurrentState.SubmitCmd;
    const auto [tierScore, tierPosition] = submission ? submission->SubmitResultsTierInfo : std::pair(0, 0);
    // The tier's score is passed where the concert's form passes its last star mark, so the next
    // tier sets the range that the score is shown against.
    ShowResult(CurrentState.GameResult, CurrentState.PrevHighScore, tierScore);
    NextRewardTierScore.Set(tierScore);
    NextRewardTierPosition.Set(tierPosition);
    // A position of 0 alone does not prove the top tier, as it is also 0 before the answer. It
    // counts only together with a result that has a leaderboard score above 0: a score of 12000
    // with position 0 is the top tier, with position 5 it is not.
    IsTopTier.Set(submission && submission->Result && submission->Result->LeaderboardScore > 0 && tierPosition == 0);
}

void BattleOfTheBandsEndViewModel::Continue() {
    if (CurrentState.ContinueCallback)
        CurrentState.ContinueCallback(GameScene::Hub, HubState{FormType::BattleOfTheBandsHubForm});
    Close();
}

void BattleOfTheBandsEndViewModel::Retry() {
    auto& popups = Resolve<IPopups>();
    // Having exactly the price is enough: at a cost of 30, 30 gems pass and 29 open the other
    // popup. The check comes first, so that the player is not asked to confirm a price out of
    // reach.
    if (AppModel::ReadUser().Inventory().Currency().Gems < CurrencyCost.Value()) {
        return popups.Open(PopupType::InsufficientResourcePopup,
                           InsufficientResourceState{"PU_NoGems_Title", "PU_NoGems_Content", ItemType::Gem});
    }

    // Id and band are copied into the callback, which therefore does not depend on this view model
    // still being there when the player confirms.
    const auto relaunch = [id = CurrentState.BattleId, band = IdsOf(CurrentState.PerformerIdsAndRoles)] {
        MakeCmd<LoadBattleOfTheBandsPerformanceCmd>(id, band)->IfError(ShowLaunchError).Execute();
    };
    popups.Open(PopupType::ConfirmResourceSpendPopup,
                ConfirmResourceSpendState{.TitleStringId = "PU_ConfirmRetryBattle_Title",
                                          .MessageStringId = "PU_ConfirmRetryBattle_Message",
                                          .ConfirmButtonStringId = "PU_ConfirmRetryBattle_Button",
                                          .ResourceCost = CurrencyCost.Value(),
                                          .ResourceType = ItemType::Gem,
                                          .OnConfirmClickedCallback = relaunch});
}

} // namespace backline
