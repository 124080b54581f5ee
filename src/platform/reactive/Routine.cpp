/*
 * Drives coroutines from the scheduler's frames. StartRoutine takes the first step at once, then
 * an Interval of zero seconds calls Step each frame, which resumes the coroutine when ResumeWhen
 * holds. Ending the subscription disposes the tick, and the coroutine's frame is destroyed with
 * it.
 */
#include "platform/reactive/Routine.h"

#include "platform/base/Clock.h"
#include "platform/base/Exception.h"
#include "platform/reactive/Scheduler.h"

namespace backline {
namespace {

struct RunningRoutine final : Connection {
    void OnEnded() override { Ticks.Dispose(); }

    Subscription Ticks;
};

} // namespace

WaitUntil WaitForFrame() {
    return WaitUntil([] { return true; });
}

WaitUntil WaitForSeconds(double seconds) {
    return WaitUntil([due = Clock::Time() + seconds - 1e-6] { return Clock::Time() >= due; });
}

// Rethrows the current exception inside RunIsolated; once this returns, the coroutine reaches its
// final suspension and Step gives false.
void Routine::promise_type::unhandled_exception() {
    RunIsolated([] { throw; });
}

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

bool Routine::Step() {
    const auto& condition = _handle.promise().ResumeWhen;
    if (!condition || condition())
        _handle.resume();
    return !_handle.done();
}

Subscription StartRoutine(Routine routine) {
    if (!routine.Step())
        return {};
    // The tick owns the coroutine, and a running tick is never released: a routine may stop itself.
    auto running = std::make_shared<RunningRoutine>();
    // This callback holds running, which holds the timer: a cycle that disposing Ticks breaks.
    running->Ticks = Scheduler::Interval(0, [running, shared = std::make_shared<Routine>(std::move(routine))] {
        if (!shared->Step())
            running->End();
    });
    return Subscription(std::move(running));
}

} // namespace backline
