#pragma once

#include <string>

// The names are shown as they are, so the opener localizes them.

namespace backline {

struct ConcertGroupDetailsState {
    int PerformanceGroupId = 0;
    std::string CurrentConcertName;
    std::string CurrentLocationName;
};

struct ConfirmStageState {
    int PerformanceId = 0;
    std::string CurrentConcertName;
    std::string CurrentLocationName;
};

} // namespace backline
