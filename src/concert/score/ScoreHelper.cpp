/*
 * Turns a judged hit into points. The constructor scales the gesture weights until all the notes
 * of the level together weigh 1; a hit then multiplies its gesture's weight by the bonus of its
 * grade and by the adjusted band power. More notes therefore make each one worth less, not the
 * level worth more.
 */
#include "concert/score/ScoreHelper.h"

#include "concert/score/LevelStatsHelper.h"
#include "core/helpers/CollectionExtensions.h"
#include "model/data/ConcertData.h"
#include "platform/base/Exception.h"
#include "platform/base/Fields.h"

namespace backline {

void ScoreHelper::HitBonus::MapFields(FieldMap& fields) {
    fields("HitType", HitType)("Bonus", Bonus);
}

std::map<RhythmGameHitType, float> ScoreHelper::Tuning::BonusByHitResult() const {
    std::map<RhythmGameHitType, float> bonuses;
    for (const auto& [grade, bonus] : SkillBonuses) {
        // emplace leaves an existing entry alone and returns false, which is how a second bonus
        // shows up.
        if (!bonuses.emplace(grade, bonus).second)
            Throw(ExceptionType::InvalidArgument, "{} has two bonuses", EnumName(grade));
    }
    return bonuses;
}

// The bonuses are read from the member `_tuning`, as the parameter has been moved from by then.
// This relies on `_tuning` being declared before `_bonusByHitResult`.
ScoreHelper::ScoreHelper(const RhythmGameLevelInfo& level, const PerformanceDescription& performance, Tuning tuning,
                         std::map<RhythmGameGesture, float> gestureWeights, float holdInterval)
    : _tuning(std::move(tuning)), _bonusByHitResult(_tuning.BonusByHitResult()),
      _normalizedGestureWeights(std::move(gestureWeights)), _powerMultiplier(performance.PowerMultiplier),
      _recommendedPower(performance.RecommendedPower) {
    float sum = 0;
    for (const auto& [gesture, count] : LevelStatsHelper::CountFrets(level, holdInterval)) {
        if (!_normalizedGestureWeights.contains(gesture))
            Throw(ExceptionType::KeyNotFound, "The gesture {} has no weight", EnumName(gesture));
        sum += _normalizedGestureWeights.at(gesture) * static_cast<float>(count);
    }
    // 60 taps of weight 1 and 80 hold ticks of weight 0.5 sum to 100, so a tap ends at 0.01. A
    // level without notes gets weights of zero instead of a division by zero.
    const float multiplier = sum > 0 ? 1 / sum : 0;
    for (auto& [gesture, weight] : _normalizedGestureWeights)
        weight *= multiplier;
}

float ScoreHelper::CalculateFretPoints(int bandPower, const RhythmGameHitResult& hitResult) const {
    return GetValueOrDefault(_normalizedGestureWeights, hitResult.Gesture) *
           GetValueOrDefault(_bonusByHitResult, hitResult.HitType) *
           (_powerMultiplier * GetAdjustedBandPower(bandPower, _recommendedPower));
}

float ScoreHelper::GetAdjustedBandPower(int bandPower, int recommendedPower) const {
    const auto power = static_cast<float>(bandPower);
    const auto recommended = static_cast<float>(recommendedPower);
    if (recommendedPower >= bandPower)
        return power;
    // With the default tuning and 1000 recommended, a band of 2000 counts as 1250, and one of 4000
    // would reach 1750 but is held at 1500.
    return std::min(recommended + _tuning.ExcessPowerMultiplier * (power - recommended),
                    _tuning.BandPowerLimit * recommended);
}

} // namespace backline
