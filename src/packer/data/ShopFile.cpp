/*
 * Turns deals into catalog items and advertisement placements into rewards. ReadDeal builds a
 * whole item, checks it and stores it in the catalog, and lists it in the store front as well if
 * it has a shelf. Both kinds of entry read their contents the same way and pass through
 * CheckEnergyFills.
 */
#include "model/rules/ItemIds.h"
#include "model/rules/KnownIds.h"
#include "packer/data/DataBuild.h"
#include "platform/sdk/RewardedAds.h"

namespace backline::data {
namespace {

using server::GameData;

/// How the bank shows a deal.
struct Shelving {
    std::string Type;
    int Discount = 0;
    int ImageIndex = 0;

    // This JSON becomes the custom data of the catalog item and of its store front entry.
    void MapJson(JsonMap& json) { json("type", Type)("discount", Discount)("ImageIndex", ImageIndex); }
};

CurrencyAmounts ReadPrice(DataBuild& build, const Entry& entry) {
    CurrencyAmounts price = build.ReadContents(entry, "price").VirtualCurrencyContents;
    // Cents are stored as one more currency, so the size check below covers both forms. Cents
    // beside a price in another currency make two entries and fail; neither makes none and fails
    // as well.
    if (entry.Has("cents"))
        price[GameData::RealMoney] = entry.Count("cents");
    entry.Check(price.size() == 1, "a deal has either cents or a price in one currency");
    return price;
}

/// After a purchase or an advertisement the game reloads its balances, but not the time of its energy.
void CheckEnergyFills(const DataBuild& build, const Entry& entry, const Contents& contents) {
    const auto energy = contents.VirtualCurrencyContents.find(CurrencyCode::Energy);
    // Contents without energy pass. If a full bar were 60, then 60 would pass and 59 would not.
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
    build.Define(entry, "container", id);
    // Just the deals sold for cents are defined as one-time store products; those priced in a game
    // currency get the tag alone.
    if (entry.Get("oneTime", false)) {
        deal.Tags.emplace_back(GameData::OneTimeTag);
        if (deal.ItemClass == ItemClass::Store)
            build.Define(entry, "one-time store product", id);
    }

    // A deal without a shelf goes into the catalog but not into the store front.
    if (!shelving.Type.empty()) {
        entry.Check(shelving.Type == "starter" || shelving.Type == "special" || shelving.Type == "mini",
                    "a shelf is starter, special or mini");
        build.Data.StoreFront.push_back({id, deal.VirtualCurrencyPrices, {*deal.CustomData}});
    }
    // The store front entry copies the price and custom data from the deal, so the move has to
    // come after it.
    build.Data.Catalog.push_back(std::move(deal));
}

} // namespace

void ReadShop(DataBuild& build, const Entry& root) {
    for (const Entry& entry : root.Children("Deal"))
        ReadDeal(build, entry);
    // Holds the starter pack to being a deal that is both one-time and priced in cents, as
    // ReadDeal defines this name for no other.
    build.Refer(root, "one-time store product", KnownIds::StarterPack);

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
