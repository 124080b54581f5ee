#pragma once

#include "platform/reactive/Scheduler.h"

namespace backline {

/// Drops what `pending` was waiting for, then runs the action after `seconds`, or at once when there is no wait.
inline void RunAfter(Subscription& pending, double seconds, Scheduler::Action action) {
    pending.Dispose();
    if (seconds > 0)
        pending = Scheduler::Timer(seconds, std::move(action));
    else
        action();
}

} // namespace backline
