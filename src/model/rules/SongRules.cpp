/*
 * Prices upgrades of the song library and the sale of songs, from tables in which level n is at
 * index n - 1.
 */
#include "model/rules/SongRules.h"

#include "model/data/StaticData.h"

namespace backline {

SongLibraryOffer SongRules::LibraryOffer(const StaticData& data, int libraryLevel, int songCount) {
    const auto& levels = data.SongLibrarySettings;
    const int lastLevel = static_cast<int>(levels.size());
    if (levels.empty())
        return {libraryLevel};
    if (libraryLevel >= lastLevel)
        return {lastLevel};

    SongLibraryOffer offer{libraryLevel};
    int capacity = levels.at(libraryLevel - 1).Capacity;
    const bool isOverFull = songCount > capacity;
    // At least one level is always added. With capacities 10, 20 and 30, level 1 and 25 songs, it
    // passes 20 and stops at level 3 with 20 slots. An over-full library goes on until a slot is
    // free or the levels run out; each level's slots are charged at its own price.
    do {
        const SongLibrarySetting& next = levels[offer.Level++];
        offer.Slots += next.Capacity - capacity;
        offer.Cost += next.SlotPrice * (next.Capacity - capacity);
        capacity = next.Capacity;
    } while (isOverFull && offer.Level < lastLevel && songCount >= capacity);
    return offer;
}

int SongRules::SellPrice(const StaticData& data, int songLevel) {
    if (songLevel < 1 || songLevel > std::ssize(data.BaseSongSellSettings))
        Throw(ExceptionType::OutOfRange, "A song of level {} has no price", songLevel);
    return data.BaseSongSellSettings[songLevel - 1].Regular;
}

} // namespace backline
