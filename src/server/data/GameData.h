#pragma once

#include "model/data/StaticData.h"
#include "platform/sdk/backend/CatalogRecords.h"

#include <filesystem>

namespace backline::server {

/// A share of a drop table, whose items are equally likely.
struct DropRow {
    int Percent = 0;
    std::vector<std::string> Items;

    void MapJson(JsonMap& json) { json("percent", Percent)("items", Items); }
};

struct AdPlacementRule {
    std::string Name;
    int ViewsPerDay = 0;
    /// The catalogue container that a view pays.
    std::string RewardId;

    void MapJson(JsonMap& json) { json("name", Name)("viewsPerDay", ViewsPerDay)("reward", RewardId); }
};

struct BandPosition {
    int Position = 0;
    std::string Name;
    int Points = 0;

    void MapJson(JsonMap& json) { json("Position", Position)("Name", Name)("Points", Points); }
};

/// All that the server knows of the game, as the packer makes it from content/data.
struct GameData {
    /// Its place in the packer's output.
    static constexpr char File[] = "data/GameData.json";
    static constexpr char NewAccountContainer[] = "new_account";
    /// Marks a deal that a player can have once, and that stays in the inventory to show it.
    static constexpr char OneTimeTag[] = "one_time";
    /// The code under which the catalogue lists a price in cents. Nothing can be bought with it.
    static constexpr char RealMoney[] = "RM";

    /// The feature version of the client that this was built with.
    std::string ClientVersion;
    /// Without battle schedules, which depend on the day.
    StaticData Static;
    std::vector<CatalogItem> Catalog;
    std::vector<StoreItem> StoreFront;
    std::map<std::string, std::vector<DropRow>> DropTables;
    std::vector<AdPlacementRule> AdPlacements;
    StringMap TitleData;
    std::vector<BandPosition> Positions;

    /// Throws Io or Format.
    static GameData Load(const std::filesystem::path& contentFolder);

    const CatalogItem* FindItem(std::string_view itemId) const;
    /// For ids that the data itself names. Throws KeyNotFound.
    const CatalogItem& Item(std::string_view itemId) const;

    void MapJson(JsonMap& json);
};

} // namespace backline::server
