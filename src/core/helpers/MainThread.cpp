/*
 * Runs or queues actions depending on the calling thread. An action dispatched on the main thread
 * runs at once, so it can overtake ones that were posted earlier and still wait.
 */
#include "core/helpers/MainThread.h"

#include "platform/base/Exception.h"
#include "platform/reactive/Scheduler.h"

namespace backline {

void MainThread::Init() {
    if (!Scheduler::IsMainThread())
        Throw(ExceptionType::InvalidOperation, "The game must be started on the main thread");
}

void MainThread::Dispatch(std::function<void()> action) {
    if (Scheduler::IsMainThread())
        RunIsolated(action);
    else
        Scheduler::Post(std::move(action));
}

void MainThread::DispatchOnNextFrame(std::function<void()> action) {
    Scheduler::Post(std::move(action));
}

} // namespace backline
