#pragma once

#include "platform/reactive/Scheduler.h"
#include "platform/scene/Application.h"

#include <cmath>

namespace backline {

/// Steps the game at 60 frames a second, letting requests in flight answer first.
inline void StepFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
        PendingWork::WaitForNone(30);
        Application::RunFrame(1.0 / 60);
    }
}

inline void StepSeconds(double seconds) {
    StepFrames(static_cast<int>(std::lround(seconds * 60)));
}

/// False when the condition still does not hold after `seconds` of game time.
template <class Condition>
[[nodiscard]] bool StepUntil(Condition condition, double seconds = 60) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= seconds * 60)
            return false;
        StepFrames();
    }
    return true;
}

} // namespace backline
