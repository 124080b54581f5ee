#include "screens/chests/OpenChestViewModel.h"

#include "backend/rewards/ChestCmds.h"
#include "concert/rewards/RewardsHelper.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(OpenChestViewModel, IsReadyToShowRewards, Rewards);
BACKLINE_VIEW(OpenChestView, View<OpenChestViewModel>);

// A refused opening is held too, empty: the form is already closing when it arrives.
void OpenChestViewModel::Initialize(const UserReadGuard&) {
    MakeCmd<OpenDailyChestCmd>()
        ->IfFinishing<OpenDailyChestCmd>(Guard([this](const OpenDailyChestCmd& cmd) {
            _rewards = cmd.OpenChestRewards;
            MarkAsDirty();
        }))
        .IfError(Guard([this](const Exception&) { Close(); }))
        .Execute();
}

void OpenChestViewModel::Refresh(const UserReadGuard&) {
    if (_rewards)
        Rewards.Set(RewardsHelper::ToFinalViewModel(*_rewards));
    IsReadyToShowRewards.Set(_rewards.has_value());
}

} // namespace backline
