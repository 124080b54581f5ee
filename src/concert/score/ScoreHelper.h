#pragma once

#include "concert/lanes/RhythmGameHitResult.h"

#include <map>
#include <vector>

namespace backline {

class FieldMap;
struct PerformanceDescription;
struct RhythmGameLevelInfo;

/// The points of a hit. A level played through at one grade is worth the same whatever its mix of notes.
class ScoreHelper {
public:
    struct HitBonus {
        RhythmGameHitType HitType{};
        float Bonus = 0;

        void MapFields(FieldMap& fields);
    };

    struct Tuning {
        /// The most that a band counts for, as a multiple of the recommended power.
        float BandPowerLimit = 1.5f;
        /// The share of the power above the recommended that counts.
        float ExcessPowerMultiplier = 0.25f;
        /// A grade without one scores nothing.
        std::vector<HitBonus> SkillBonuses;

        /// Throws InvalidArgument when a grade has two.
        std::map<RhythmGameHitType, float> BonusByHitResult() const;
    };

    /// Throws KeyNotFound unless taps, holds and flicks all have a weight.
    ScoreHelper(const RhythmGameLevelInfo& level, const PerformanceDescription& performance, Tuning tuning,
                std::map<RhythmGameGesture, float> gestureWeights, float holdInterval);

    float CalculateFretPoints(int bandPower, const RhythmGameHitResult& hitResult) const;
    float GetAdjustedBandPower(int bandPower, int recommendedPower) const;

private:
    Tuning _tuning;
    std::map<RhythmGameHitType, float> _bonusByHitResult;
    std::map<RhythmGameGesture, float> _normalizedGestureWeights;
    float _powerMultiplier;
    int _recommendedPower;
};

} // namespace backline
