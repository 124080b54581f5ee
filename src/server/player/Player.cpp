#include "server/player/Player.h"

#include "model/rules/ItemIds.h"

namespace backline::server {

StringMap Player::ReadOnlyData() const {
    BattleProgressById battles;
    for (const auto& [id, entry] : Battles)
        battles[id].Score = entry.BestScore;

    std::map<std::string, int> shards;
    for (const ItemInstance& item : Inventory) {
        if (item.ItemClass == ItemClass::PerformerShard)
            shards[item.ItemId] = item.RemainingUses.value_or(0);
    }

    return {
        {"PerformanceProgress", ToJson(Progress)},
        {"SongLibraryLevel", ToJson(std::map<std::string, int>{{"l", SongLibraryLevel}})},
        {"PerformerShards", ToJson(shards)},
        {"LastModificationTimeForEnergy", std::to_string(EnergyTime)},
        {"LastDailyChestOpenedTime", std::to_string(DailyChestTime)},
        {"BattleOfTheBandsProgress", ToJson(battles)},
    };
}

} // namespace backline::server
