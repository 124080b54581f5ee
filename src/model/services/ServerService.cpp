/*
 * Hands commands to the main thread and slows them down when too many have started lately. Enqueue
 * on an empty queue has ProcessNext dispatch the action for the next frame; each action that
 * starts raises the count and calls Proceed, which sets a timer for whatever still waits. The
 * mutex guards the queue.
 */
#include "model/services/ServerService.h"

#include "core/helpers/Extensions.h"
#include "core/helpers/MainThread.h"
#include "platform/base/Log.h"
#include "platform/reactive/Scheduler.h"

namespace backline {
namespace {

constexpr Logger Log{"ServerService"};

} // namespace

void ServerService::Initialize() {
    Log.Info("Start initializing...");
    _manager.Initialize();
    _lifetime += Scheduler::Interval(TriggerInterval,
                                     [this] { _invokedCommandsCount = std::max(_invokedCommandsCount - 1, 0); });
}

void ServerService::Enqueue(std::function<void()> action) {
    std::unique_lock lock(_syncObject);
    const bool wasEmpty = _commandsToExecute.empty();
    _commandsToExecute.push_back(std::move(action));
    // Released before ProcessNext, which locks the same non-recursive mutex and would otherwise
    // deadlock.
    lock.unlock();
    if (wasEmpty)
        ProcessNext();
}

float ServerService::GetDynamicDelay() const {
    const auto count = static_cast<float>(_invokedCommandsCount);
    // With 90 recent commands, halfway from 60 to 120, the delay is 0.6 seconds; below 60 the max
    // keeps it at zero.
    return std::max(Remap(count, DelayIncreaseThreshold, MaxCommandsPerMinute, 0, MaxDelay), 0.0f);
}

void ServerService::ProcessNext() {
    const std::lock_guard lock(_syncObject);
    if (_commandsToExecute.empty())
        return;
    MainThread::DispatchOnNextFrame(_lifetime.Guard([this, action = std::move(_commandsToExecute.front())] {
        ++_invokedCommandsCount;
        // Not when the command has finished: its own retry may be among those that wait.
        Proceed();
        action();
    }));
    _commandsToExecute.pop_front();
}

void ServerService::Proceed() {
    const std::lock_guard lock(_syncObject);
    if (!_commandsToExecute.empty())
        _delay = Scheduler::Timer(GetDynamicDelay(), [this] { ProcessNext(); });
}

} // namespace backline
