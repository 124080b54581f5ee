/*
 * Takes commands from the front of a queue and runs them one at a time; each success adds to a
 * count, reports progress and calls ProcessNext again, until the queue is empty and the whole
 * succeeds.
 */
#include "model/commands/CombinedCmd.h"

#include "core/helpers/MainThread.h"

namespace backline {

CombinedCmd::CombinedCmd(const std::vector<CmdPtr>& commands)
    : _commandsToExecute(commands.begin(), commands.end()), _commandsCount(static_cast<int>(commands.size())) {}

CombinedCmd& CombinedCmd::ProgressCallback(std::function<void(float)> callback) {
    _progressCallback = std::move(callback);
    return *this;
}

void CombinedCmd::Append(CmdPtr command) {
    _commandsToExecute.push_back(std::move(command));
}

void CombinedCmd::Execute() {
    Notifier.OnStarting();
    MainThread::DispatchOnNextFrame(Step([this] { ProcessNext(); }));
}

void CombinedCmd::ProcessNext() {
    if (_commandsToExecute.empty())
        return Succeed();

    const CmdPtr command = std::move(_commandsToExecute.front());
    _commandsToExecute.pop_front();
    RunInner(command, [this] {
        ++_completedCount;
        // The divisor stays at least 1 when the constructor got an empty list and the work came
        // through Append. Four constructor commands give 0.25, 0.5, 0.75 and 1.
        const float progress = static_cast<float>(_completedCount) / static_cast<float>(std::max(_commandsCount, 1));
        if (_progressCallback)
            RunIsolated([&] { _progressCallback(progress); });
        ProcessNext();
    });
}

} // namespace backline
