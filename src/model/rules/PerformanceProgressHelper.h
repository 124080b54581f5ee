#pragma once

#include "model/data/ConcertData.h"

/// From a concert's score to its stars.
namespace backline::PerformanceProgressHelper {

int GetPoints(const PerformanceDescription& performance, float threshold);
/// Counts above the concert's maximum are clamped.
int GetPointsForStars(const PerformanceDescription& performance, int stars);
std::vector<int> CalculateStarPoints(const PerformanceDescription& performance);
int GetStarCount(const PerformanceDescription& performance, int points);

} // namespace backline::PerformanceProgressHelper
