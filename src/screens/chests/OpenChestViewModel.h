#pragma once

#include "concert/rewards/RewardViewModel.h"
#include "model/functions/RewardedItem.h"

namespace backline {

/// Has the backend open the daily chest, and shows what the player finally received.
class OpenChestViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    BoolProperty IsReadyToShowRewards;
    ObservableList<RewardViewModel> Rewards;

protected:
    void Initialize(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

private:
    std::optional<std::vector<RewardedItem>> _rewards;
};

} // namespace backline
