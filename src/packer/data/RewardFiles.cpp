/*
 * Reads the drop tables, the gacha tabs with their draws, and the shop's deals and advertisement
 * rewards. Most of these end up as containers in the catalogue, while the settings refer to them
 * by id. Drop tables are read before the gacha tabs, because a tab looks up its table and compares
 * the odds with the text shown to players. Performers and shards must be loaded earlier still, as
 * a row can name them by rarity or type.
 */
#include "model/rules/ItemIds.h"
#include "packer/data/DataBuild.h"
#include "platform/sdk/RewardedAds.h"
#include "server/player/Holdings.h"

namespace backline::data {

namespace {

using server::DropRow;
using server::GameData;

// A row can list items by id and also take in whole groups. The groups are expanded here, from the
// performers and shards known at this moment.
DropRow ReadDropRow(DataBuild& build, const Entry& entry) {
    DropRow row{entry.Count("percent"), entry.List("items")};
    for (const auto rarity : entry.List<CharacterRarity>("performers")) {
        for (const auto& performer : build.Data.Static.Performers) {
            if (performer.Rarity == rarity)
                row.Items.push_back(server::ItemIdOf(ItemClass::Performer, performer.Id));
        }
    }
    for (const auto type : entry.List<PerformerShardType>("shards")) {
        for (const auto& shard : build.Data.Static.PerformerShards) {
            if (shard.Type == type)
                row.Items.push_back(shard.ItemName);
        }
    }

    // A rarity or type that matches nothing adds nothing, so the row can still be empty at this
    // point.
    entry.Check(!row.Items.empty(), "the row has nothing to draw");
    for (const auto& item : row.Items)
        build.Refer(entry, "item", item);
    return row;
}

void ReadDropTable(DataBuild& build, const Entry& entry) {
    const auto id = entry.Get("id");
    entry.Check(id.starts_with("drop_"), "a drop table's id begins with 'drop_'");
    build.Define(entry, "drop table", id);

    int total = 0;
    // Each row is stored and its percentage added in one step. Rows of 60, 30 and 10 pass. A table
    // without rows has a total of 0 and fails below.
    for (const Entry& row : entry.Children("Row"))
        total += build.Data.DropTables[id].emplace_back(ReadDropRow(build, row)).Percent;
    entry.Check(total == 100, fmt::format("the rows add up to {} percent", total));
}

// The text must state the odds in the order of the rows, since each search starts behind the last
// find. Two rows of 10 percent therefore need two mentions.
void CheckStatesOdds(const Entry& entry, std::string_view text, const std::vector<DropRow>& table) {
    for (const DropRow& row : table) {
        // The leading blank keeps 5% from being found inside 15%.
        const auto odds = fmt::format(" {}%", row.Percent);
        const auto place = text.find(odds);
        entry.Check(place != std::string_view::npos, fmt::format("the info text does not state the odds of{}", odds));
        text.remove_prefix(place + odds.size());
    }
}

void ReadDraw(DataBuild& build, const Entry& entry, const std::string& containerId, GachaCategory& category) {
    StaticData& data = build.Data.Static;
    const GachaSetting draw{
        .Id = build.DefineId(entry, "draw"),
        .ContainerId = containerId,
        .IsOneTimePurchase = entry.Get("oneTime", false),
        .GachaCount = entry.Count("count"),
        .TicketCost = entry.Count("tickets"),
        .ReducedTicketCost = entry.Count(entry.Has("salePrice") ? "salePrice" : "tickets"),
        .ButtonImageIndex = static_cast<int>(category.GachaSettingsList.size()),
    };
    data.GachaSettings.push_back(draw);
    category.GachaSettingsList.push_back(draw.Id);

    // During a tutorial, a draw can have fixed contents. The copy keeps the cost and count but has
    // its own id and container, and a link from the draw to it. It is not added to the tab's list.
    for (const Entry& tutorial : entry.Children("Tutorial")) {
        GachaSetting standIn = draw;
        standIn.Id = build.DefineId(tutorial, "draw");
        standIn.ContainerId =
            build.AddContainer(tutorial, fmt::format("draw_{}", standIn.Id), build.ReadContents(tutorial, "holds"));
        data.GachaSettings.push_back(standIn);
        data.GachaTutorialSettings.push_back({draw.Id, standIn.Id, tutorial.Get<TutorialName>("name")});
    }
}

void ReadGacha(DataBuild& build, const Entry& entry, int priority) {
    const auto name = entry.Get("name");
    GachaCategory category{
        .Id = build.DefineId(entry, "gacha"),
        .TicketId = entry.Get("ticket"),
        .Priority = priority,
        .Enabled = true,
        .ButtonPrefabName = "GachaTab_" + name,
        .PromoPrefabName = "GachaPromo_" + name,
        .TicketImage = "Ticket_" + name,
        .InfoLocId = build.TextKey(entry, entry.Get("info")),
    };
    // This defines the ticket as an item, so two tabs cannot have the same one.
    build.AddItem(entry, category.TicketId, ItemClass::GachaTicket);

    // The rows are needed right away, so the table is looked up here instead of being noted as a
    // reference.
    const auto table = build.Data.DropTables.find(entry.Get("table"));
    entry.Check(table != build.Data.DropTables.end(), fmt::format("unknown drop table '{}'", entry.Get("table")));
    CheckStatesOdds(entry, build.EnglishText(category.InfoLocId), table->second);

    // All ordinary draws of the tab share this one container, which holds nothing but the table.
    const auto containerId = build.AddContainer(entry, "gacha_" + name, {.ResultTableContents = {table->first}});
    // The draws add their ids to the category, so it can only be moved into the data after them.
    for (const Entry& draw : entry.Children("Draw"))
        ReadDraw(build, draw, containerId, category);
    build.Data.Static.GachaCategories.push_back(std::move(category));
}

/// How the bank shows a deal.
struct Shelving {
    // Empty for a deal that is in the catalogue but not on the storefront.
    std::string Type;
    int Discount = 0;
    int ImageIndex = 0;

    void MapJson(JsonMap& json) { json("type", Type)("discount", Discount)("ImageIndex", ImageIndex); }
};

CurrencyAmounts ReadPrice(DataBuild& build, const Entry& entry) {
    CurrencyAmounts price = build.ReadContents(entry, "price").VirtualCurrencyContents;
    if (entry.Has("cents"))
        price[GameData::RealMoney] = entry.Count("cents");
    // No price at all fails, and so do two currencies or cents beside a currency.
    entry.Check(price.size() == 1, "a deal has either cents or a price in one currency");
    return price;
}

/// After a purchase or an advertisement the game reloads its balances, but not the time of its energy.
void CheckEnergyFills(const DataBuild& build, const Entry& entry, const Contents& contents) {
    const auto energy = contents.VirtualCurrencyContents.find(CurrencyCode::Energy);
    // Contents without energy pass. If a full bar were 20, a deal with 10 would be refused and one
    // with 20 accepted.
    entry.Check(energy == contents.VirtualCurrencyContents.end() ||
                    energy->second >= build.Data.Static.EnergySystemInfo.MaxEnergyForRegen,
                "energy from the shop must be a full bar or more");
}

void ReadDeal(DataBuild& build, const Entry& entry) {
    const auto id = entry.Get("id");
    const Shelving shelving{entry.Get<std::string>("shelf", ""), entry.Get("discount", 0), entry.Get("image", 0)};
    entry.Check(shelving.Discount >= 0 && shelving.Discount < 100, "a discount is from 0 to 99 percent");

    CatalogItem deal{
        .ItemId = id,
        .ItemClass = entry.Has("cents") ? ItemClass::Store : ItemClass::PlayfabDeal,
        .DisplayName = build.TextKey(entry, fmt::format("Deal_{}_Name", id)),
        .Description = build.TextKey(entry, fmt::format("Deal_{}_Description", id)),
        .VirtualCurrencyPrices = ReadPrice(build, entry),
        .Tags = entry.List("tags"),
        .CustomData = ToJson(shelving),
        .Container = build.ReadContents(entry, "holds"),
    };
    CheckEnergyFills(build, entry, *deal.Container);
    // The same kind as AddContainer uses, so a deal cannot share its id with a chest, and nothing
    // can hold a deal as an item.
    build.Define(entry, "container", id);
    if (entry.Get("oneTime", false)) {
        deal.Tags.emplace_back(GameData::OneTimeTag);
        // Only these can be named as a city's product.
        if (deal.ItemClass == ItemClass::Store)
            build.Define(entry, "one-time store product", id);
    }

    if (!shelving.Type.empty()) {
        entry.Check(shelving.Type == "starter" || shelving.Type == "special" || shelving.Type == "mini",
                    "a shelf is starter, special or mini");
        // Copies the price and the shelving, so it has to come before the deal is moved into the
        // catalogue.
        build.Data.StoreFront.push_back({id, deal.VirtualCurrencyPrices, {*deal.CustomData}});
    }
    build.Data.Catalog.push_back(std::move(deal));
}

} // namespace

void ReadRewards(DataBuild& build, const Entry& root) {
    const Entry newAccount = root.Child("NewAccount");
    build.AddContainer(newAccount, GameData::NewAccountContainer, build.ReadContents(newAccount, "holds"));
    const Entry dailyChest = root.Child("DailyChest");
    build.AddContainer(dailyChest, GameData::DailyChestContainer, build.ReadContents(dailyChest, "holds"));
    build.Data.Static.Chests = {{1, GameData::DailyChestContainer}};

    for (const Entry& entry : root.Children("DropTable"))
        ReadDropTable(build, entry);

    const auto tabs = root.Children("Gacha");
    root.Check(!tabs.empty(), "the gacha store needs a tab");
    // Counts down, so the first tab in the file has the highest priority: three tabs get 3, 2 and
    // 1.
    auto priority = static_cast<int>(tabs.size());
    for (const Entry& entry : tabs)
        ReadGacha(build, entry, priority--);
}

void ReadShop(DataBuild& build, const Entry& root) {
    for (const Entry& entry : root.Children("Deal"))
        ReadDeal(build, entry);
    // The shop must have a one-time deal in cents with this id, or the final check fails.
    build.Refer(root, "one-time store product", "starter_pack");

    for (const Entry& entry : root.Children("AdPlacement")) {
        const auto name = entry.Get("name");
        const Contents reward = build.ReadContents(entry, "holds");
        CheckEnergyFills(build, entry, reward);
        entry.Check(entry.Count("viewsPerDay") >= sdk::RewardedAds::DailyCap,
                    "the server must pay for every video that the ad network shows in a day");
        build.Data.AdPlacements.push_back(
            {name, entry.Count("viewsPerDay"), build.AddContainer(entry, "ad_" + name, reward)});
    }
}

} // namespace backline::data
