#pragma once

namespace backline {

struct StaticData;

/// The library level that an upgrade leads to, the slots that it adds, and its price in gems.
struct SongLibraryOffer {
    int Level = 0;
    int Slots = 0;
    int Cost = 0;

    bool operator==(const SongLibraryOffer&) const = default;
};

namespace SongRules {

/// One level up, or as many as it takes to make room when the library is over-full. No slots at the last level.
SongLibraryOffer LibraryOffer(const StaticData& data, int libraryLevel, int songCount);
/// In the soft currency. Throws OutOfRange for a level that has no price.
int SellPrice(const StaticData& data, int songLevel);

} // namespace SongRules
} // namespace backline
