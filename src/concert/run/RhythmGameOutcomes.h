#pragma once

#include "model/contracts/RhythmGameHitType.h"

#include <map>
#include <string>

namespace backline {

/// What a finished concert came to.
struct RhythmGameResultSummary {
    int Score = 0;
    /// A grade that never occurred has no entry.
    std::map<RhythmGameHitType, int> HitCountByType;
    int HighestCombo = 0;
    /// By performer id. The crowd's tastes count in the band's power but not in a share, so they need not add up.
    std::map<int, int> ScoreByPerformer;
};

/// Where a concert stood when the crowd gave up on it.
struct RhythmGameFailInfo {
    int ConcertId = 0;
    /// Names the run in telemetry.
    std::string UniqueId;
    int Score = 0;
    int SecondsRemaining = 0;
    int StarsEarned = 0;
};

} // namespace backline
