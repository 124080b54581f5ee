#pragma once

#include "model/data/Enums.h"

#include <array>
#include <string>
#include <utility>

/// What the game asks for by name or number. The server answers to these, and the content build requires them.
namespace backline::KnownIds {

inline constexpr std::array DefaultBand{22, 16, 9, 1};
/// The band that the second concert's tutorial opens the loadout with.
inline constexpr std::array SecondConcertBand{
    std::pair{CharacterRole::Bassist, 1}, std::pair{CharacterRole::Drummer, 9}, std::pair{CharacterRole::Vocals, 22},
    std::pair{CharacterRole::Guitarist, 16}};
/// The starting band once had each other's ids, pair by pair, and what a player saved then still names them so.
inline constexpr std::array EarlierStartingBandIds{std::pair{1, 22}, std::pair{9, 16}};
/// The id that a performer saved under the earlier ids has now.
constexpr int RenumberedPerformer(int earlierId) {
    for (const auto& [first, second] : EarlierStartingBandIds) {
        if (earlierId == first || earlierId == second)
            return earlierId == first ? second : first;
    }
    return earlierId;
}
inline constexpr std::array FlashbackBand{25, 26, 27, 28};
inline constexpr int FlashbackConcert = 145;

inline constexpr char DailyChest[] = "Daily_Chest";
inline constexpr char StarterPack[] = "starter_pack";
inline constexpr char StoreFront[] = "front";

/// The title data that maps each client version to its revision of the static data.
inline constexpr char StaticDataManifest[] = "StaticDataManifest";
/// The tunable that limits how many shards are used at once.
inline constexpr char MaxShardFusionCount[] = "MaxShardFusionCount";

inline std::string CatalogOf(const std::string& featureVersion) {
    return "Main_" + featureVersion;
}

} // namespace backline::KnownIds
