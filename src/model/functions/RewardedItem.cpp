/*
 * Derives a reward's static id from its catalogue name and kind, and names the short JSON keys
 * under which a reward is stored, including the one for what replaces a duplicate.
 */
#include "model/functions/RewardedItem.h"

#include "model/data/StaticData.h"
#include "model/rules/ItemIds.h"
#include "platform/base/Json.h"

namespace backline {

int RewardedItem::GetItemId(const std::string& itemName, ItemType itemType) {
    switch (itemType) {
    case ItemType::Performer:
    case ItemType::Song:
    case ItemType::Collectable:
        return StaticIdOf(itemName);
    case ItemType::PerformerShard:
        // Shards are found by name in a table, and a name that is not in it throws; -1 is kept for
        // kinds without a static id.
        return StaticData::Instance().PerformerShardsByName.at(itemName).Id;
    default:
        return -1;
    }
}

void RewardedItem::MapJson(JsonMap& json) {
    json("type", Type)("iid", InstanceId)("a", Amount)("piid", PlayFabItemId)("dsi", DuplicationSwapInfo);
}

} // namespace backline
