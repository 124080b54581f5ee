#pragma once

#include "concert/rewards/RewardPayloads.h"

namespace backline {

/// One reward of a list; `Widgets/Reward` shows it. Only the payload of its `Type` is filled, and its `Title` is the
/// reward's name.
class RewardViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    using Data = RewardData;

    static constexpr int Placeholder = -1;

    /// An `ItemType`; `Placeholder` until it is set, and for a reward that the static data lacks.
    IntProperty Type{Placeholder};
    std::shared_ptr<PerformerShardRewardViewModel> PerformerShardReward =
        MakeViewModel<PerformerShardRewardViewModel>();
    std::shared_ptr<PerformerRewardItemViewModel> PerformerItemReward = MakeViewModel<PerformerRewardItemViewModel>();
    std::shared_ptr<SongRewardViewModel> SongReward = MakeViewModel<SongRewardViewModel>();
    std::shared_ptr<UnityRewardViewModel> UnityReward = MakeViewModel<UnityRewardViewModel>();
    std::shared_ptr<EnergyRewardViewModel> EnergyReward = MakeViewModel<EnergyRewardViewModel>();
    std::shared_ptr<GemRewardViewModel> GemReward = MakeViewModel<GemRewardViewModel>();
    std::shared_ptr<CollectableRewardViewModel> CollectableReward = MakeViewModel<CollectableRewardViewModel>();
    std::shared_ptr<GachaTicketRewardViewModel> GachaTicketReward = MakeViewModel<GachaTicketRewardViewModel>();
    /// Localization keys.
    StringProperty TooltipTitle;
    StringProperty TooltipDescription;

    void Set(const RewardData& data);

private:
    /// Returns the end of the reward's tooltip keys.
    std::string SetPayload(const RewardData& data);
    void Show(int type, const std::string& tooltip);
};

/// A reward that is revealed, and may then turn into another; `Widgets/SwappableReward` shows it.
class DuplicateRewardViewModel : public RewardViewModel {
    BACKLINE_TYPE(RewardViewModel);

public:
    using Data = DuplicateRewardData;

    std::shared_ptr<RewardViewModel> DuplicateReward = MakeViewModel<RewardViewModel>();
    BoolProperty ShowDuplicateReward;
    /// What it was last set from.
    DuplicateRewardData Record;

    void Set(const DuplicateRewardData& data);
    void OnAnimComplete() const;
};

} // namespace backline
