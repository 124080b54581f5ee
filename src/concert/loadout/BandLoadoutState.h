#pragma once

#include "model/band/Loadout.h"

#include <map>

namespace backline {

struct BandLoadoutState {
    /// 0 for a battle.
    int PerformanceId = 0;
    std::string CurrentLocationName;
    BandSongDataLoadout DefaultSongsSelected;
    /// A band that the opener imposes, by performer id; it counts only when the player owns all four.
    std::map<CharacterRole, int> DefaultPerformersSelected;
    int BattleId = 0;
    bool IsBattleOfTheBands = false;
};

} // namespace backline
