#include "model/rules/ItemIds.h"
#include "packer/Pack.h"
#include "packer/data/DataBuild.h"
#include "platform/sdk/Store.h"

namespace backline::data {

namespace {

void PackData(Pack& pack) {
    const DataBuild build = BuildGameData(pack.Content(), pack.Output());
    pack.Write(server::GameData::File, ToJson(build.Data));

    // The stand-in for the platform's store titles a product in every language, as the game's cards name it.
    std::map<std::string, sdk::StoreListing> products;
    for (const CatalogItem& item : build.Data.Catalog) {
        if (item.ItemClass == ItemClass::Store)
            products[item.ItemId] = {.Titles = build.EveryText(item.DisplayName),
                                     .Cents = item.VirtualCurrencyPrices.at(server::GameData::RealMoney)};
    }
    pack.Write("resources/Settings/StoreProducts.json", ToJson(products));
}

/// The screens find these by a record's id, so no template names them.
void CheckAssets(Pack& pack) {
    const auto require = [&](std::string_view file, const std::string& asset) {
        if (!pack.Check().Has(ContentCheck::BundleAsset, ToLower(asset)))
            pack.Fail(fmt::format("content/data/{}.xml: no bundle has the asset '{}'", file, asset));
    };
    const StaticData data = server::GameData::Load(pack.Output()).Static;
    for (const auto& performer : data.Performers)
        require("Performers", fmt::format("PerformerFigure_{}", performer.Id));
    for (const auto& song : data.SongsRhythm)
        require("Songs", fmt::format("SongCover_{}", song.Id));
    for (const auto& collectable : data.Collectables)
        require("Collectables", fmt::format("Collectable_{}", collectable.Id));
    for (const auto& city : data.SagaMapNodes) {
        require("Campaign", fmt::format("CitySkyline_{}", city.Id));
        if (!city.PlayfabPurchaseId.empty())
            require("Campaign", "Promo_" + city.PlayfabPurchaseId);
    }
    for (const auto& category : data.GachaCategories) {
        for (const auto& asset : {category.TicketImage, category.ButtonPrefabName, category.PromoPrefabName})
            require("Rewards", asset);
    }
}

const PackStep packData(PackStage::Derive, PackData);
// After the check stage, which is where the bundles' assets become known.
const PackStep checkAssets(PackStage::Package, CheckAssets);

} // namespace

} // namespace backline::data
