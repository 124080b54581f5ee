#pragma once

#include "platform/reactive/Subscription.h"

#include <functional>

namespace backline {

/// The points of a frame at which systems and streams can run, in order. `Update` and `LateUpdate` come after the
/// components' callbacks of the same name; `Idle` after the drawing, for work that must not stand between a finger and
/// its picture.
enum class FramePhase { Input, Dispatch, Update, Animation, LateUpdate, Refresh, Layout, Idle };

/// Runs callbacks later, on the main thread, by the game's clock. An exception from one is logged and stops only it.
/// Everything but `Post` and `IsMainThread` is for the main thread.
namespace Scheduler {

using Action = std::function<void()>;

bool IsMainThread();
/// Runs the action in a later frame, in posting order. Any thread may post.
void Post(Action action);

Subscription AfterFrames(int count, Action action);
inline Subscription NextFrame(Action action) {
    return AfterFrames(1, std::move(action));
}
/// Fires in the first later frame that begins `seconds` or more from now.
Subscription Timer(double seconds, Action action);
/// Fires every `seconds`, at most once a frame.
Subscription Interval(double seconds, Action action);
Subscription EveryFrame(FramePhase phase, Action action);

/// For the frame loop. `Dispatch` first runs the posted actions and the timers that are due.
void RunPhase(FramePhase phase);
/// Drops whatever is waiting, and everything that is posted from now on.
void Shutdown();

} // namespace Scheduler

/// Held while another thread or process owes the game an answer. A stepped run lets no game time pass meanwhile, so
/// post the answer before letting go.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();

    static bool Any();
    /// Blocks until none is held; false when `seconds` of real time ran out first.
    static bool WaitForNone(double seconds);
};

} // namespace backline
