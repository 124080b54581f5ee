#pragma once

#include <array>
#include <string>

/// What the game asks for by name or number. The server answers to these, and the content build requires them.
namespace backline::KnownIds {

inline constexpr std::array DefaultBand{1, 9, 16, 22};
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
