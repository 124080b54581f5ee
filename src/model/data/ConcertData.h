#pragma once

#include "model/data/Enums.h"

#include <map>
#include <string>
#include <vector>

namespace backline {

class JsonMap;

/// A crowd's taste: the share of a performer's power that it adds or takes away.
struct CrowdInfo {
    int Id = 0;
    std::vector<SongSubGenre> GoodGenres;
    std::vector<SongSubGenre> BadGenres;
    float Bonus = 0;
    float Penalty = 0;

    void MapJson(JsonMap& json);
};

/// One concert of the world map.
struct PerformanceDescription {
    int Id = 0;
    int VenueType = 0;
    backline::CrowdInfo CrowdInfo;
    PerformanceDifficulty Difficulty{};
    /// One factor of the star points for each star.
    std::vector<float> StarThresholds;
    std::string LocalizationNameKey;
    int RecommendedPower = 0;
    float PowerMultiplier = 0;
    /// One chest for each star.
    std::vector<std::string> ChestItemIds;
    std::string PreviewChestItemId;
    /// False for a concert that returns to the hub without a result.
    bool SubmitResult = false;
    int EnergyCost = 0;
    int HardCurrencyRetryCost = 0;
    std::string RhythmGameLevelName;
    int SongId = 0;
    float StartTime = 0;
    float EndTime = 0;
    /// The seconds that a note takes down its lane.
    float FretTime = 0;
    bool NoFailModeActive = false;

    void MapJson(JsonMap& json);
};

struct CrowdMeterThreshold {
    int Threshold = 0;
    float HitMultiplier = 0;
    float MissMultiplier = 0;

    bool operator==(const CrowdMeterThreshold&) const = default;
    void MapJson(JsonMap& json);
};

struct CrowdMeterTuning {
    PerformanceDifficulty Difficulty{};
    /// From the bottom of the meter to its top.
    std::vector<CrowdMeterThreshold> LevelTuningThresholds;
    int StartingPoints = 0;
    float TapGestureMultiplier = 0;
    float HoldGestureMultiplier = 0;
    float FlickGestureMultiplier = 0;
    float MissPoints = 0;
    float GreatHitPoints = 0;
    float PerfectHitPoints = 0;
    float PerfectPlusHitPoints = 0;

    /// One stretch of the meter, as a designer writes it.
    struct ThresholdRange {
        int From = 0;
        int To = 0;
        float HitMultiplier = 0;
        float MissMultiplier = 0;
    };

    /// Fills `LevelTuningThresholds` with the bottom of the first range and the top of every range.
    void CreateLevelTuningList(const std::vector<ThresholdRange>& ranges);
    void MapJson(JsonMap& json);
};

struct GestureTuning {
    RhythmGameGesture Gesture{};
    float Weight = 0;

    void MapJson(JsonMap& json);
};

/// The tuning of the graph-matching concert mode.
struct PerformanceStaticData {
    int Frequency = 0;
    float CrowdSwitchDelay = 0;
    float CrowdLevelBonus = 0;
    float GenreFamilyBonus = 0;
    std::map<GenreQuality, float> QualityLimits;

    void MapJson(JsonMap& json);
};

} // namespace backline
