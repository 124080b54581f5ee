/*
 * Fills the star count of one difficulty and places the stars on a score bar.
 */
#include "concert/cards/PerformanceSummaryViewModel.h"

namespace backline {

BACKLINE_MEMBERS(PerformanceSummaryViewModel, Difficulty, EarnedStars, MaxStars, IsLocked, HighlightProgress);
BACKLINE_MEMBERS(PerformanceProgressStarViewModel, StarPosition, IsReached);

void PerformanceSummaryViewModel::Set(const PerformanceSummary& data) {
    Difficulty.Set(static_cast<int>(data.Difficulty));
    EarnedStars.Set(data.EarnedStars);
    MaxStars.Set(data.MaxStars);
    IsLocked.Set(data.IsLocked);
    HighlightProgress.Set(data.EarnedStars == data.MaxStars);
}

void PerformanceProgressStarViewModel::Set(std::pair<int, int> data) {
    const auto [points, maximum] = data;
    // A star at 30 of 100 points sits at 0.3. Once points equal or exceed the maximum it sits at
    // 1, which also avoids dividing zero by zero.
    StarPosition.Set(points < maximum ? static_cast<float>(points) / static_cast<float>(maximum) : 1);
    // The star starts unreached after every Set; UpdateReachStatus then compares against the
    // points stored below.
    IsReached.Set(false);
    _points = points;
}

} // namespace backline
