#pragma once

#include "platform/base/Enum.h"

#include <map>
#include <string>
#include <vector>

namespace backline {

/// Its members name the templates in Prefabs/Performance/Graphs.
enum class PerformanceGraphType { Standard };
BACKLINE_ENUM(PerformanceGraphType, Standard)

enum class PerformanceLights { None, OutdoorsScaffolding1 };
enum class PerformanceUi { None, Standard };

/// What a concert of the mode is dressed in.
struct PerformanceManifest {
    PerformanceGraphType GraphType{};
    PerformanceLights Lights{};
    PerformanceUi Ui{};
};

struct PerformanceStats {
    int AmountOfSuccessfulMatches = 0;
    int AmountOfFailedMatches = 0;
    int AmountOfGraphChanges = 0;
    float PercentageOfGraphChangesThatLedToSuccessfulMatch = 0;
    /// Seconds, by multiplier level.
    std::map<int, float> AmountOfTimeSpentOnMultiplierLevels;
};

struct PerformanceToyReport {
    int PerformanceId = 0;
    int Points = 0;
    bool ShardWaveMatched = false;
};

enum class StatusEffectType { IncreasePositivePush, IncreaseRhythm };

struct StatusEffect {
    StatusEffectType Type{};
    std::vector<float> Powers;
    double CurrentDuration = 0;
};

/// When and where the flashback concert took place.
struct FlashbackData {
    int StartingYear = 0;
    int EndingYear = 0;
    std::string FlashbackMonthDay;
    std::string FlashbackVenueLocation;
};

} // namespace backline
