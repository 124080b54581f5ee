/*
 * Keeps one queue of refresh actions and a subscription that drains it each frame. Enqueue starts
 * the drain if none is active, so callers need not initialize first.
 */
#include "ui/viewmodels/UserThread.h"

#include "model/user/AppModel.h"
#include "platform/base/Global.h"
#include "platform/reactive/Scheduler.h"

#include <deque>

namespace backline::UserThread {
namespace {

struct RefreshQueue {
    std::deque<Action> Actions;
    Subscription Drain;
};

} // namespace

void Initialize() {
    if (Subscription& drain = RunGlobal<RefreshQueue>().Drain; !drain.IsActive())
        drain = Scheduler::EveryFrame(FramePhase::Refresh, UpdateViewModelActions);
}

void Dispose() {
    RunGlobal<RefreshQueue>() = {};
}

void Enqueue(Action action) {
    Initialize();
    RunGlobal<RefreshQueue>().Actions.push_back(std::move(action));
}

void UpdateViewModelActions() {
    auto& actions = RunGlobal<RefreshQueue>().Actions;
    if (actions.empty())
        return;
    const auto user = AppModel::ReadUser();
    while (!actions.empty()) {
        // Taken off the queue before it runs, so an action that throws is not run again by the
        // next drain.
        const Action action = std::move(actions.front());
        actions.pop_front();
        action(user);
    }
}

} // namespace backline::UserThread
