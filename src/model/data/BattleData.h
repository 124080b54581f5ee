#pragma once

#include "model/data/ConcertData.h"
#include "platform/base/DateTime.h"

namespace backline {

/// The concert that a battle plays.
struct BattleOfTheBandsPerformance {
    int Id = 0;
    int Venue = 0;
    PerformanceDifficulty Difficulty{};
    int SongId = 0;
    std::string RhythmLevelName;
    float StartTime = 0;
    float EndTime = 0;
    float FretTime = 0;
    CrowdInfo CrowdInfoData;

    void MapJson(JsonMap& json);
};

/// One battle.
struct BattleOfTheBandsScoringData {
    int Id = 0;
    int PerformanceId = 0;
    std::string LeaderboardId;
    /// The ranks, counted from 1, that bound the reward tiers.
    std::vector<int> RewardTierThresholds;
    std::vector<std::string> RewardTierContainerIds;
    int EnergyCost = 0;
    int HardCurrencyRetryCost = 0;

    void MapJson(JsonMap& json);
};

/// One event, with the battles that it offers.
struct BattleOfTheBandsScheduleData {
    int Id = 0;
    std::vector<int> ScoringDatas;
    /// The period as a designer writes it; the document carries only the Unix times.
    std::string StartTime;
    std::string EndTime;
    std::int64_t StartTimeUTC = 0;
    std::int64_t EndTimeUTC = 0;

    bool IsCurrent(DateTime now) const;
    /// Sets the Unix times from the texts. Throws Format.
    void ConvertTime();
    void MapJson(JsonMap& json);
};

} // namespace backline
