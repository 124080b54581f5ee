#pragma once

#include "model/data/Enums.h"

#include <memory>
#include <string>

namespace backline {

class JsonMap;

/// One thing that the backend granted.
struct RewardedItem {
    ItemType Type{};
    /// Of a performer or a song.
    std::string InstanceId;
    int Amount = 0;
    /// The catalogue item id, or the currency's code.
    std::string PlayFabItemId;
    /// What was given instead, when the player had this already.
    std::shared_ptr<const RewardedItem> DuplicationSwapInfo;

    /// The static id of a performer, song, collectable or shard; -1 for every other kind.
    static int GetItemId(const std::string& itemName, ItemType itemType);
    int Id() const { return GetItemId(PlayFabItemId, Type); }

    bool IsDuplicate() const { return DuplicationSwapInfo != nullptr; }
    /// What the player really receives.
    const RewardedItem& GetFinalReward() const { return IsDuplicate() ? *DuplicationSwapInfo : *this; }

    void MapJson(JsonMap& json);
};

} // namespace backline
