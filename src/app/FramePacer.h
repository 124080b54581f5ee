#pragma once

#include <chrono>

namespace backline {

/// Spaces frames in real time.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last began.
    double Wait(int framesPerSecond);

private:
    using RealClock = std::chrono::steady_clock;

    RealClock::time_point _last = RealClock::now();
    RealClock::time_point _due = _last;
};

} // namespace backline
