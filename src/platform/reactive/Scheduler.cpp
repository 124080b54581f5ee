/*
 * Runs delayed work on the main thread from RunPhase. In the Dispatch phase, actions posted in
 * earlier frames come first, then the alarms that are due, then that phase's subscribers; other
 * phases run their subscribers alone. Schedule's mutex guards the queue and the ShutDown flag,
 * which other threads reach through Post; alarms and phases have no lock and belong to the main
 * thread. PendingWork keeps a separate count under its own mutex.
 */
#include "platform/reactive/Scheduler.h"

#include "platform/base/Clock.h"
#include "platform/base/Exception.h"
#include "platform/base/Global.h"
#include "platform/reactive/Event.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <unistd.h>

namespace backline {
namespace {

// Sixty steps of 1/60 s must reach a timer of one second.
constexpr double TimeTolerance = 1e-6;

struct Posted {
    std::int64_t Frame;
    Scheduler::Action Action;
};

struct Alarm final : detail::ListenerOf<> {
    using ListenerOf::ListenerOf;

    std::int64_t DueFrame = 0;
    double DueTime = 0;
    std::optional<double> Period;
};

struct Schedule {
    std::mutex Mutex;
    std::deque<Posted> Queue;
    bool ShutDown = false;

    std::vector<std::shared_ptr<Alarm>> Alarms;
    // One Event per phase, sized from the last enumerator: a phase placed after Idle would index
    // past the end.
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Idle) + 1> Phases;
};

struct Pending {
    std::mutex Mutex;
    std::condition_variable Idle;
    int Count = 0;
};

Subscription AddAlarm(int frames, double seconds, std::optional<double> period, Scheduler::Action action) {
    auto alarm = std::make_shared<Alarm>(std::move(action));
    // At least one frame must pass, even for a count of 0, so an alarm added by an alarm's
    // callback waits for a later frame.
    alarm->DueFrame = Clock::Frame() + std::max(frames, 1);
    alarm->DueTime = Clock::Time() + seconds;
    alarm->Period = period;
    Global<Schedule>().Alarms.push_back(alarm);
    return Subscription(std::move(alarm));
}

std::optional<Scheduler::Action> TakePosted(Schedule& schedule) {
    const std::scoped_lock lock(schedule.Mutex);
    // An action posted in frame 10 waits for frame 11, so RunPhase's loop ends even if actions
    // post again. The lock is gone before the action runs, as Post takes it too.
    if (schedule.Queue.empty() || schedule.Queue.front().Frame >= Clock::Frame())
        return std::nullopt;
    auto action = std::move(schedule.Queue.front().Action);
    schedule.Queue.pop_front();
    return action;
}

void RunAlarms(Schedule& schedule) {
    // Goes by index, because a callback may add alarms and so move the vector's storage.
    for (std::size_t i = 0; i < schedule.Alarms.size(); ++i) {
        Alarm& alarm = *schedule.Alarms[i];
        if (!alarm.IsActive() || alarm.DueFrame > Clock::Frame() || alarm.DueTime > Clock::Time() + TimeTolerance)
            continue;
        const detail::Listener::Call running(alarm);
        // With a period of 0.5 and a due time of 2.0, a run at 2.1 sets 2.5 and keeps the beat; a
        // run at 3.2 sets 3.2, dropping the missed beats. A one-shot ends before its call, and the
        // guard above holds back the release of its callback.
        if (alarm.Period)
            alarm.DueTime = std::max(alarm.DueTime + *alarm.Period, Clock::Time());
        else
            alarm.End();
        RunIsolated(alarm.Callback);
    }
    std::erase_if(schedule.Alarms, [](const auto& alarm) { return !alarm->IsActive(); });
}

/// Drops what is posted and the alarms; the systems that run every frame stay.
void DropWaiting(bool shutDown) {
    auto& schedule = Global<Schedule>();
    // Outlives the lock, since destroying an action may run code that posts.
    std::deque<Posted> dropped;
    {
        const std::scoped_lock lock(schedule.Mutex);
        schedule.ShutDown = shutDown;
        dropped.swap(schedule.Queue);
    }
    for (const auto& alarm : std::exchange(schedule.Alarms, {}))
        alarm->End();
}

const bool startsAfresh = OnStartAfresh([] { DropWaiting(false); });

} // namespace

bool Scheduler::IsMainThread() {
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void Scheduler::Post(Action action) {
    auto& schedule = Global<Schedule>();
    const std::scoped_lock lock(schedule.Mutex);
    if (!schedule.ShutDown)
        schedule.Queue.push_back({Clock::Frame(), std::move(action)});
}

Subscription Scheduler::AfterFrames(int count, Action action) {
    return AddAlarm(count, 0, std::nullopt, std::move(action));
}

Subscription Scheduler::Timer(double seconds, Action action) {
    return AddAlarm(1, seconds, std::nullopt, std::move(action));
}

Subscription Scheduler::Interval(double seconds, Action action) {
    return AddAlarm(1, seconds, seconds, std::move(action));
}

Subscription Scheduler::EveryFrame(FramePhase phase, Action action) {
    // Isolated one by one, because an exception leaving one would stop Visit before the later
    // subscribers.
    return Global<Schedule>().Phases[static_cast<std::size_t>(phase)].Subscribe(
        [action = std::move(action)] { RunIsolated(action); });
}

void Scheduler::RunPhase(FramePhase phase) {
    auto& schedule = Global<Schedule>();
    if (phase == FramePhase::Dispatch) {
        while (const auto action = TakePosted(schedule))
            RunIsolated(*action);
        RunAlarms(schedule);
    }
    schedule.Phases[static_cast<std::size_t>(phase)].Invoke();
}

void Scheduler::Shutdown() {
    DropWaiting(true);
}

PendingWork::PendingWork() {
    auto& pending = Global<Pending>();
    const std::scoped_lock lock(pending.Mutex);
    ++pending.Count;
}

PendingWork::~PendingWork() {
    auto& pending = Global<Pending>();
    const std::scoped_lock lock(pending.Mutex);
    if (--pending.Count == 0)
        pending.Idle.notify_all();
}

bool PendingWork::Any() {
    auto& pending = Global<Pending>();
    const std::scoped_lock lock(pending.Mutex);
    return pending.Count > 0;
}

bool PendingWork::WaitForNone(double seconds) {
    auto& pending = Global<Pending>();
    std::unique_lock lock(pending.Mutex);
    // The wait releases the mutex, so other threads can lower the count; if it is zero already,
    // this returns true at once.
    return pending.Idle.wait_for(lock, FromSeconds(seconds), [&] { return pending.Count == 0; });
}

} // namespace backline
