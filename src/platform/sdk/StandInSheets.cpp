/*
 * Queues sheets and shows the front one; an answer posts its callback, drops the sheet and
 * announces the next.
 */
#include "platform/sdk/StandInSheets.h"

#include "platform/base/Exception.h"
#include "platform/base/Global.h"
#include "platform/base/Ranges.h"
#include "platform/reactive/Scheduler.h"

namespace backline::sdk {

StandInSheets& StandInSheets::Instance() {
    return RunGlobal<StandInSheets>();
}

void StandInSheets::Ask(Sheet sheet, Callback answered) {
    _waiting.emplace_back(std::move(sheet), std::move(answered));
    // A sheet that joins behind another leaves Current as it was, so nothing is announced.
    if (_waiting.size() == 1)
        Changed.Invoke();
}

const Sheet* StandInSheets::Current() const {
    return _waiting.empty() ? nullptr : &_waiting.front().first;
}

void StandInSheets::Answer(std::string outcome) {
    if (!Current() || !Contains(Current()->Outcomes, outcome))
        Throw(ExceptionType::InvalidOperation, "No sheet offers '{}'", outcome);
    // Posted rather than called, so a service that asks again can't alter the queue in mid-answer.
    if (auto& answered = _waiting.front().second)
        Scheduler::Post(std::bind_front(std::move(answered), std::move(outcome)));
    _waiting.pop_front();
    Changed.Invoke();
}

} // namespace backline::sdk
