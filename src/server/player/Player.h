#pragma once

#include "model/rules/Progress.h"
#include "platform/sdk/backend/CatalogRecords.h"

#include <set>

namespace backline::server {

/// A player's place in one battle of one event.
struct BattleEntry {
    int BestScore = 0;
    /// Unix seconds.
    std::int64_t EventEnd = 0;

    void MapJson(JsonMap& json) { json("score", BestScore)("end", EventEnd); }
};

/// How often a placement paid out on the last day that it did.
struct AdViews {
    std::int64_t Day = 0;
    int Count = 0;

    void MapJson(JsonMap& json) { json("day", Day)("count", Count); }
};

/// Everything that the server keeps about one player, stored as one document. Times are Unix seconds.
struct Player {
    std::string Id;
    std::string Title;
    /// The keys that the client may write.
    StringMap Data;

    /// Energy is the amount at `EnergyTime`, without what has regenerated since.
    CurrencyAmounts Balances;
    std::int64_t EnergyTime = 0;
    std::vector<ItemInstance> Inventory;
    int SongLibraryLevel = 1;

    PerformanceProgressById Progress;
    std::int64_t DailyChestTime = 0;
    /// The one-time and tutorial draws that are used up.
    std::set<int> SpentDraws;
    std::map<int, BattleEntry> Battles;
    /// The containers won in events that have ended, until the next login pays them.
    std::vector<std::string> OwedPrizes;
    /// What the latest login paid of them, for the game to announce.
    std::vector<std::string> PaidPrizes;
    std::map<std::string, AdViews> AdViewsByPlacement;

    void MapJson(JsonMap& json) {
        json("id", Id)("title", Title)("data", Data);
        json("balances", Balances)("energyTime", EnergyTime)("inventory", Inventory)("library", SongLibraryLevel);
        json("progress", Progress)("dailyChestTime", DailyChestTime)("spentDraws", SpentDraws);
        json("battles", Battles)("owedPrizes", OwedPrizes)("paidPrizes", PaidPrizes)("adViews", AdViewsByPlacement);
    }

    /// The keys that the client may only read, in the form that it reads them.
    StringMap ReadOnlyData() const;
};

} // namespace backline::server
