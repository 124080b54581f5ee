#pragma once

#include "model/data/Enums.h"

#include <functional>
#include <optional>
#include <string>

// An amount of 0 is not shown: a preview tells what can be won, not how much.

namespace backline {

struct PerformerRewardItemData {
    int PerformerId = 0;
};

/// Of a song or a collectable.
struct ItemRewardData {
    int Id = 0;
    int Amount = 0;
};

struct CurrencyRewardData {
    int Amount = 0;
    /// Picks one of the currency's pictures.
    int ImageIndex = 0;
};

struct GachaTicketRewardData {
    /// The ticket's catalogue item id.
    std::string TicketId;
    int Amount = 0;
};

struct PerformerShardRewardData {
    int ShardId = 0;
    int Amount = 0;
};

/// One reward, with the payload of its `Type` and no other. `RewardsHelper` makes them.
struct RewardData {
    ItemType Type{};
    std::optional<PerformerShardRewardData> PerformerShardReward;
    std::optional<PerformerRewardItemData> PerformerItemReward;
    std::optional<ItemRewardData> SongReward;
    std::optional<CurrencyRewardData> UnityReward;
    std::optional<ItemRewardData> CollectableReward;
    std::optional<GachaTicketRewardData> GachaTicketReward;
    std::optional<CurrencyRewardData> EnergyReward;
    std::optional<CurrencyRewardData> GemReward;
};

struct DuplicateRewardData : RewardData {
    /// What the reward turned into, because the player had it already.
    std::optional<RewardData> DuplicateReward;
    /// Called when the item's reveal has played. May be empty.
    std::function<void()> RewardPresentationCompleteCallback;
};

} // namespace backline
