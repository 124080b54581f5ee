#pragma once

#include "concert/level/RhythmGameLevelInfo.h"
#include "packer/sound/score/Score.h"

namespace backline::score {

/// The song's checked chart as a level, named like "Song_1_Easy".
RhythmGameLevelInfo DeriveLevel(const Score& song, PerformanceDifficulty difficulty);

} // namespace backline::score
