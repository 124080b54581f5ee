/*
 * Lets waiting screens appear one at a time. Closing a form, popup, error or dialog asks for the
 * next, and so does adding one, a frame later. A request that finds the way blocked just returns,
 * and the items wait for a later one.
 */
#include "ui/navigation/FormQueue.h"

#include "platform/base/ServiceContainer.h"
#include "platform/reactive/Scheduler.h"

namespace backline {

void FormQueue::Init(ServiceContainer& container) {
    _errors = &container.Resolve<IErrors>();
    _dialogues = &container.Resolve<IMultiCharacterDialogs>();
    _sceneFlow = &container.Resolve<ISceneFlow>();
    for (const Event<>* closed :
         {&container.Resolve<IForms>().FormClosedEvent, &container.Resolve<IPopups>().PopupClosedEvent,
          &_errors->ErrorClosedEvent, &_dialogues->DialogClosedEvent})
        _subscriptions += closed->Subscribe([this] { RequestNext(); });
}

void FormQueue::AddToQueue(std::shared_ptr<IQueueItem> toAdd) {
    _queue.push_back(std::move(toAdd));
    // Highest priority first, and equal ones in order of arrival: 1, 5, 5 becomes 5, 5, 1.
    std::ranges::stable_sort(_queue, std::greater(), &IQueueItem::Priority);
    _request = Scheduler::NextFrame([this] { RequestNext(); });
}

void FormQueue::RequestNext() {
    if (_sceneFlow->TransitInProgress() || !_errors->AllErrorsClosed() || !_dialogues->AllDialogsClosed())
        return;
    // An item that may not show yet stays queued and does not hold up those behind it.
    const auto allowed = std::ranges::find_if(_queue, &IQueueItem::IsAllowedToShow);
    if (allowed == _queue.end())
        return;
    // Out of the queue first: showing it may close something, which asks for the next item again.
    const auto item = std::move(*allowed);
    _queue.erase(allowed);
    item->Show();
}

} // namespace backline
