/*
 * Shows one piece of the city's collectable as a reward, then leads back to the city's concert
 * list. The star bar opens this form with the city's id and unlock order, and Continue hands both
 * on unchanged. The reward comes from static data, so it can be shown without waiting for the
 * claim to reach the player data.
 */
#include "concert/rewards/RewardViewModel.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "screens/worldmap/CityStates.h"
#include "ui/views/View.h"

namespace backline {

/// Shows the piece that a star chest held.
class OpenStarCollectableChestViewModel : public UiViewModelWithState<OpenStarCollectableChestState> {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<RewardViewModel> Rewards;
    BoolProperty ShowRewards;

    void Continue() {
        Close();
        Resolve<IForms>().Open(FormType::SagaMapNodePerformancesForm,
                               SagaMapNodePerformancesState{CurrentState.MapNodeId, CurrentState.UnlockOrder});
    }

private:
    void Refresh(const UserReadGuard&) override {
        // `at` throws for a city that has no star collectable, so the form must be opened for a
        // city that has one.
        const int id = StaticData::Instance().StarCollectibleByMapNodeId.at(CurrentState.MapNodeId).CollectibleId;
        Rewards.Set(std::array{RewardData{.Type = ItemType::Collectable, .CollectableReward = ItemRewardData{id, 1}}});
        ShowRewards.Set(true);
    }
};
BACKLINE_MEMBERS(OpenStarCollectableChestViewModel, Rewards, ShowRewards, Continue);
BACKLINE_VIEW(OpenStarCollectableChestView, View<OpenStarCollectableChestViewModel>);

} // namespace backline
