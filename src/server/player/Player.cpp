/*
 * Builds the client's read-only view of a stored player afresh on each call, with structured
 * values as JSON text and the two times as plain decimal Unix seconds.
 */
#include "server/player/Player.h"

#include "model/client/PlayerDataKeys.h"
#include "model/rules/ItemIds.h"

namespace backline::server {

StringMap Player::ReadOnlyData() const {
    BattleProgressById battles;
    // `EventEnd` is left out of this view.
    for (const auto& [id, entry] : Battles)
        battles[id].Score = entry.BestScore;

    // A stack without a use count is listed as 0 rather than skipped.
    std::map<std::string, int> shards;
    for (const ItemInstance& item : Inventory) {
        if (item.ItemClass == ItemClass::PerformerShard)
            shards[item.ItemId] = item.RemainingUses.value_or(0);
    }

    // A library level of 3 goes out as an object holding 3 under "l", not as a bare number.
    return {
        {PlayerDataKey::PerformanceProgress, ToJson(Progress)},
        {PlayerDataKey::SongLibraryLevel, ToJson(std::map<std::string, int>{{"l", SongLibraryLevel}})},
        {PlayerDataKey::PerformerShards, ToJson(shards)},
        {PlayerDataKey::LastModificationTimeForEnergy, std::to_string(EnergyTime)},
        {PlayerDataKey::LastDailyChestOpenedTime, std::to_string(DailyChestTime)},
        {PlayerDataKey::BattleOfTheBandsProgress, ToJson(battles)},
        {PlayerDataKey::BattlePrizesPaid, ToJson(PaidPrizes)},
    };
}

} // namespace backline::server
