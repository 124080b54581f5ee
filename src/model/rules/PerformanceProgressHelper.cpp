/*
 * Converts between star thresholds, points and star counts. Each direction goes through the same
 * rounded formula, so the points shown for a star are exactly those that earn it.
 */
#include "model/rules/PerformanceProgressHelper.h"

#include "platform/base/Numbers.h"

namespace backline::PerformanceProgressHelper {

int GetPoints(const PerformanceDescription& performance, float threshold) {
    return RoundToInt(performance.PowerMultiplier * static_cast<float>(performance.RecommendedPower) * threshold);
}

int GetPointsForStars(const PerformanceDescription& performance, int stars) {
    // Star n sits at index n - 1; zero or fewer stars need no points.
    stars = std::min(stars, static_cast<int>(performance.StarThresholds.size()));
    return stars <= 0 ? 0 : GetPoints(performance, performance.StarThresholds[stars - 1]);
}

std::vector<int> CalculateStarPoints(const PerformanceDescription& performance) {
    std::vector<int> points;
    for (const float threshold : performance.StarThresholds)
        points.push_back(GetPoints(performance, threshold));
    return points;
}

// Counts thresholds up to the first unmet one, so they must ascend. If they come to 100, 200 and
// 300 points, 250 points give 2 stars.
int GetStarCount(const PerformanceDescription& performance, int points) {
    const auto& thresholds = performance.StarThresholds;
    const auto isMet = [&](float threshold) { return points >= GetPoints(performance, threshold); };
    return static_cast<int>(std::ranges::find_if_not(thresholds, isMet) - thresholds.begin());
}

} // namespace backline::PerformanceProgressHelper
