#include "model/rules/ItemIds.h"
#include "packer/Pack.h"
#include "packer/data/DataBuild.h"

namespace backline::data {

namespace {

/// A product as the stand-in for the platform's store lists it.
struct StoreListing {
    std::string Title;
    int Cents = 0;

    void MapJson(JsonMap& json) { json("Title", Title)("Cents", Cents); }
};

void PackData(Pack& pack) {
    const DataBuild build = BuildGameData(pack.Content(), pack.Output());
    pack.Write(server::GameData::File, ToJson(build.Data));

    std::map<std::string, StoreListing> products;
    for (const CatalogItem& item : build.Data.Catalog) {
        if (item.ItemClass == ItemClass::Store)
            products[item.ItemId] = {build.EnglishText(item.DisplayName),
                                     item.VirtualCurrencyPrices.at(server::GameData::RealMoney)};
    }
    pack.Write("resources/Settings/StoreProducts.json", ToJson(products));
}

const PackStep step(PackStage::Derive, PackData);

} // namespace

} // namespace backline::data
