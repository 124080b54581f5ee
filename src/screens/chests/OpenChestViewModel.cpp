#include "backend/rewards/ChestCmds.h"
#include "concert/rewards/RewardViewModel.h"
#include "concert/rewards/RewardsHelper.h"
#include "ui/views/View.h"

namespace backline {

/// Has the backend open the daily chest, and shows what the player finally received.
class OpenChestViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    BoolProperty IsReadyToShowRewards;
    ObservableList<RewardViewModel> Rewards;

protected:
    void Initialize(const UserReadGuard&) override {
        MakeCmd<OpenDailyChestCmd>()
            ->IfOk<OpenDailyChestCmd>(Guard([this](const OpenDailyChestCmd& cmd) {
                _rewards = cmd.OpenChestRewards;
                MarkAsDirty();
            }))
            .IfError(Guard([this](const Exception&) { Close(); }))
            .Execute();
    }

    void Refresh(const UserReadGuard&) override {
        if (_rewards)
            Rewards.Set(RewardsHelper::ToFinalViewModel(*_rewards));
        IsReadyToShowRewards.Set(_rewards.has_value());
    }

private:
    std::optional<std::vector<RewardedItem>> _rewards;
};
BACKLINE_MEMBERS(OpenChestViewModel, IsReadyToShowRewards, Rewards);
BACKLINE_VIEW(OpenChestView, View<OpenChestViewModel>);

} // namespace backline
