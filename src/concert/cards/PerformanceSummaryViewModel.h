#pragma once

#include "model/user/SagaMapHelpers.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// The stars of one difficulty of a concert group.
class PerformanceSummaryViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty Difficulty;
    IntProperty EarnedStars;
    IntProperty MaxStars;
    BoolProperty IsLocked;
    /// No star is left to earn.
    BoolProperty HighlightProgress;

    void Set(const PerformanceSummary& data);
};

/// A star on a score bar.
class PerformanceProgressStarViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    /// From 0 to 1 along the bar.
    FloatProperty StarPosition;
    BoolProperty IsReached;

    /// The star's points, and those at the end of the bar.
    void Set(std::pair<int, int> data);
    void UpdateReachStatus(int points) { IsReached.Set(points >= _points); }

private:
    int _points = 0;
};

} // namespace backline
