#pragma once

#include "platform/reactive/Subscription.h"

#include <chrono>
#include <optional>
#include <string>

namespace backline {

/// Gives the `stats` step its clock error: `probe` tells how many milliseconds the concert clock is from the sound
/// that is heard, or nothing outside a concert. It is asked after every frame.
struct ClockErrorProbe {
    explicit ClockErrorProbe(std::optional<double> (*probe)());
};

/// Measures frames.
class FrameStats {
public:
    FrameStats();

    void BeginFrame();
    void EndFrame();
    void CountDrawCalls(int calls) { _mostDrawCalls = std::max(_mostDrawCalls, calls); }
    /// One line of JSON on the frames since the last.
    std::string TakeReport(std::string_view label);

private:
    double MillisecondsIntoFrame() const;

    std::chrono::steady_clock::time_point _reported = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _began;
    double _threadCpuBefore = 0;
    double _processCpuBefore = 0;
    std::size_t _allocationsBefore = 0;
    double _updateMilliseconds = 0;
    Subscription _afterLayout;

    std::vector<double> _updates;
    std::vector<double> _frames;
    /// Processor time, which a busy machine distorts far less than the time on the clock.
    std::vector<double> _threadCpu;
    std::vector<double> _processCpu;
    std::vector<double> _allocations;
    int _mostDrawCalls = 0;
    double _largestClockError = 0;
};

} // namespace backline
