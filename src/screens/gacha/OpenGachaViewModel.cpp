/*
 * Performs one draw and holds back its reveal until two independent events have happened: the
 * backend's answer and the end of the boat animation. Initialize sends the draw, and each event
 * stores its part and marks the view model dirty. Refresh then checks both, and raises the
 * readiness only when neither is lacking.
 */
#include "screens/gacha/OpenGachaViewModel.h"

#include "backend/rewards/ChestCmds.h"
#include "concert/rewards/RewardsHelper.h"
#include "model/data/StaticData.h"
#include "model/user/Inventory.h"
#include "model/user/Tutorial.h"
#include "model/user/UserGuards.h"
#include "platform/base/Log.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"OpenGachaViewModel"};

} // namespace

BACKLINE_MEMBERS(OpenGachaViewModel, IsReadyToShowRewards, Rewards, PlayerTriggeredOpen, ShowAllRewardsComplete,
                 IsTutorialActive, GachaFTUETutorial, OnBoatAnimateComplete, OnChestTapped, OnShowAllRewardsComplete);
BACKLINE_VIEW(OpenGachaView, View<OpenGachaViewModel>);

void OpenGachaViewModel::OnBoatAnimateComplete() {
    Log.Info("Boat animation complete.");
    _animationHasFinished = true;
    MarkAsDirty();
}

void OpenGachaViewModel::OnChestTapped() {
    Log.Info("Open chest");
    // The tap only raises a flag for the view; the readiness in Refresh does not wait for it.
    PlayerTriggeredOpen.Set(true);
}

void OpenGachaViewModel::Initialize(const UserReadGuard& user) {
    const GachaCategory* category = FindById(StaticData::Instance().GachaCategories, CurrentState.GachaCategoryId);
    if (!category) {
        Log.Error("There is no gacha category {}", CurrentState.GachaCategoryId);
        // Leaves before the command is made, so an unknown category never sends a draw.
        return GoBack();
    }
    IsTutorialActive.Set(user.Tutorial().IsArmed(TutorialName::Gacha));

    // Counted before the draw is sent, so it is the number held without this draw's cost taken
    // off.
    const int tickets = user.Inventory().GachaTicketAmount(category->TicketId);
    // A refused draw is held too, empty: the popup is already going back when it arrives.
    MakeCmd<OpenGachasCmd>(CurrentState.GachaId, category->Id, category->TicketId, tickets)
        ->IfFinishing<OpenGachasCmd>(Guard([this](const OpenGachasCmd& cmd) {
            Log.Info("Result received from server.");
            _rewards = cmd.OpenGachaRewards;
            MarkAsDirty();
        }))
        .IfError(Guard([this](const Exception&) { GoBack(); }))
        .Execute();
}

void OpenGachaViewModel::Refresh(const UserReadGuard&) {
    // The reveal starts with the readiness, and a list that is refilled after that would be dealt again.
    if (IsReadyToShowRewards.Value())
        return;
    if (_rewards)
        Rewards.Set(RewardsHelper::ToViewModel(*_rewards));
    // Set after the list, so the rewards are in place when the reveal starts. If the answer comes
    // first, one refresh fills the list with the readiness still false, and the refresh after the
    // animation raises it.
    IsReadyToShowRewards.Set(_rewards && _animationHasFinished);
}

} // namespace backline
