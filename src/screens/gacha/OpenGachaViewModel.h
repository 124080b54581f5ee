#pragma once

#include "concert/rewards/RewardViewModel.h"
#include "model/functions/RewardedItem.h"
#include "ui/tutorial/TutorialViewModel.h"

namespace backline {

struct OpenGachaState {
    int GachaId = 0;
    int GachaCategoryId = 0;
};

/// Draws from a gacha, and shows the draw once the backend has answered and the chest has opened, in either order.
class OpenGachaViewModel : public UiViewModelWithState<OpenGachaState> {
    BACKLINE_TYPE(UiViewModel);

public:
    BoolProperty IsReadyToShowRewards;
    ObservableList<DuplicateRewardViewModel> Rewards;
    BoolProperty PlayerTriggeredOpen;
    BoolProperty ShowAllRewardsComplete;
    BoolProperty IsTutorialActive;
    std::shared_ptr<TutorialViewModel> GachaFTUETutorial = MakeViewModel<TutorialViewModel>();

    void OnBoatAnimateComplete();
    void OnChestTapped();
    void OnShowAllRewardsComplete() { ShowAllRewardsComplete.Set(true); }

protected:
    void Initialize(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

private:
    std::optional<std::vector<RewardedItem>> _rewards;
    bool _animationHasFinished = false;
};

} // namespace backline
