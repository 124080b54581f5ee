/*
 * Works out the score bar and the conditions for the three tags. ShowResult publishes the scores
 * at once but keeps the conditions in private flags, which the Activate methods later copy out, so
 * it has to run before them.
 */
#include "concert/results/ResultViewModel.h"

#include "core/helpers/CollectionExtensions.h"

namespace backline {

BACKLINE_MEMBERS(ResultViewModel, Score, ScoreMin, ScoreMax, HighScore, ShowHighScore, ShowHighScoreTag,
                 ShowFullComboTag, ShowFullPerfectTag, ActivateHighScoreTag, ActivateFullComboTag,
                 ActivateFullPerfectTag);

void ResultViewModel::ShowResult(const RhythmGameResultSummary& result, std::optional<int> prevHighScore, int goal) {
    const int best = prevHighScore.value_or(0);
    ScoreMin.Set(0);
    // The bar must hold every value: a score of 900, a best of 1200 and a goal of 1000 give 1200.
    ScoreMax.Set(std::max({result.Score, best, goal}));
    Score.Set(result.Score);
    HighScore.Set(best);
    ShowHighScore.Set(prevHighScore.has_value());

    int total = 0;
    for (const auto& [grade, count] : result.HitCountByType)
        total += count;
    // Equalling the best is not enough. A first result counts as soon as it is above 0.
    _isHighScore = result.Score > best;
    // Without the check on total, a run with no hits recorded would pass as a full combo.
    _isFullCombo = total > 0 && CountOf(result, RhythmGameHitType::Miss) == 0;
    _isFullPerfect = total > 0 && CountOf(result, RhythmGameHitType::PerfectPlus) == total;
}

int ResultViewModel::CountOf(const RhythmGameResultSummary& result, RhythmGameHitType grade) {
    return GetValueOrDefault(result.HitCountByType, grade);
}

} // namespace backline
