/*
 * Reads the packed game data from its JSON file and looks up catalogue items in it. FindItem suits
 * ids that a client sends, as it answers an unknown one with null; Item throws instead.
 */
#include "server/data/GameData.h"

#include "platform/base/Files.h"

namespace backline::server {

GameData GameData::Load(const std::filesystem::path& contentFolder) {
    auto data = FromJson<GameData>(ReadFile(contentFolder / File));
    // Has to follow the parse, as it works on the data just read.
    data.Static.BuildTables();
    return data;
}

const CatalogItem* GameData::FindItem(std::string_view itemId) const {
    // The result points into Catalog, so it lasts only as long as that vector is left unchanged.
    const auto item = std::ranges::find(Catalog, itemId, &CatalogItem::ItemId);
    return item == Catalog.end() ? nullptr : &*item;
}

const CatalogItem& GameData::Item(std::string_view itemId) const {
    const CatalogItem* item = FindItem(itemId);
    if (!item)
        Throw(ExceptionType::KeyNotFound, "The catalogue has no item '{}'", itemId);
    return *item;
}

void GameData::MapJson(JsonMap& json) {
    json("clientVersion", ClientVersion)("static", Static)("catalog", Catalog)("storeFront", StoreFront);
    json("dropTables", DropTables)("adPlacements", AdPlacements)("titleData", TitleData)("positions", Positions);
}

} // namespace backline::server
