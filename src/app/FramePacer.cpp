#include "app/FramePacer.h"

#include <thread>

namespace backline {

double FramePacer::Wait(int framesPerSecond) {
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    _due = std::max(_due + RealClock::duration(std::chrono::seconds(1)) / framesPerSecond, RealClock::now());
    std::this_thread::sleep_until(_due);
    const auto now = RealClock::now();
    return std::chrono::duration<double>(now - std::exchange(_last, now)).count();
}

} // namespace backline
