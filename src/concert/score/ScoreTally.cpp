/*
 * Adds up graded points and finally splits the total by each performer's part in the band's power.
 * The sums stay fractional and are rounded only when read.
 */
#include "concert/score/ScoreTally.h"

namespace backline {

void ScoreTally::Add(RhythmGameHitType grade, float points) {
    // Counted before the early return, so misses appear in the summary too.
    ++_hitCountByType[grade];
    if (grade == RhythmGameHitType::Miss) {
        _comboScore = 0;
        _comboCount = 0;
        return;
    }
    _highestCombo = std::max(_highestCombo, ++_comboCount);
    _score += points;
    _comboScore += points;
}

RhythmGameResultSummary ScoreTally::Summarize(const std::vector<PerformerPtr>& band, int bandPower) const {
    RhythmGameResultSummary summary{.Score = Score(), .HitCountByType = _hitCountByType, .HighestCombo = _highestCombo};
    for (const PerformerPtr& performer : band) {
        const float weighted = _score * static_cast<float>(performer->TotalPower());
        // A score of 1000 gives a performer with 300 of the band's 1200 power 250 points. A band
        // without power gets zeros.
        summary.ScoreByPerformer[performer->Id()] =
            bandPower == 0 ? 0 : RoundToInt(weighted / static_cast<float>(bandPower));
    }
    return summary;
}

} // namespace backline
