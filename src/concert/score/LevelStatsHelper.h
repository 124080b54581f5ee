#pragma once

#include "concert/level/RhythmGameLevelInfo.h"

#include <map>

/// Counts a level's notes. `holdInterval` is the seconds between two ticks of a hold.
namespace backline::LevelStatsHelper {

using Items = decltype(LaneInformation::Items);

/// Taps, hold ticks and flicks; each has an entry.
std::map<RhythmGameGesture, int> CountFrets(const RhythmGameLevelInfo& level, float holdInterval);
int CountHoldTicks(const RhythmGameLevelInfo& level, float holdInterval);
/// Goes by the nominal tempo, whatever the beat times say.
int TicksPerHold(const HoldGestureInfo& hold, const MetreData& metre, float holdInterval);

int CountTaps(const Items& items);
int CountHolds(const Items& items);
int CountFlicks(const Items& items);

} // namespace backline::LevelStatsHelper
