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
    if (Subscription& drain = Global<RefreshQueue>().Drain; !drain.IsActive())
        drain = Scheduler::EveryFrame(FramePhase::Refresh, UpdateViewModelActions);
}

void Dispose() {
    Global<RefreshQueue>() = {};
}

void Enqueue(Action action) {
    Initialize();
    Global<RefreshQueue>().Actions.push_back(std::move(action));
}

void UpdateViewModelActions() {
    auto& actions = Global<RefreshQueue>().Actions;
    if (actions.empty())
        return;
    const auto user = AppModel::ReadUser();
    while (!actions.empty()) {
        const Action action = std::move(actions.front());
        actions.pop_front();
        action(user);
    }
}

} // namespace backline::UserThread
