/*
 * Holds the waiting commands for one run of the game. Enqueue and the finishing report of the
 * running command both end in ExecuteNext, which takes out the front command unless one is still
 * executing.
 */
#include "model/client/CommandsQueue.h"

#include "core/helpers/MainThread.h"
#include "model/contracts/Messages.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"

#include <deque>

namespace backline::CommandsQueue {
namespace {

constexpr Logger Log{"CommandsQueue"};

struct Queue {
    std::deque<CmdPtr> Requests;
    bool IsExecuting = false;

    void ExecuteNext() {
        // Counted before the front command is taken out: when one finishes with two waiting, the
        // overlay stays visible although only one is left waiting after this call.
        const auto overlay = Requests.size() >= 2 ? OverlayStatus::Visible : OverlayStatus::Hidden;
        RunIsolated([&] { OverlayStatusChanged::Send(overlay); });
        if (IsExecuting || Requests.empty())
            return;

        // Set before the dispatch, so that a command enqueued before the next frame only joins the
        // queue.
        IsExecuting = true;
        const CmdPtr command = std::move(Requests.front());
        Requests.pop_front();
        // The queue moves on only through this report, so a queued command has to finish, whether
        // it succeeds or fails.
        command->IfFinishing([] { RunGlobal<Queue>().MoveToNextCommand(); });
        MainThread::DispatchOnNextFrame([command] { command->ExecuteImmediately(); });
    }

    void MoveToNextCommand() {
        Log.Info("Finished executing game command. Queue count: {}", Requests.size());
        IsExecuting = false;
        ExecuteNext();
    }
};

} // namespace

void Enqueue(CmdPtr command) {
    RunGlobal<Queue>().Requests.push_back(std::move(command));
    RunGlobal<Queue>().ExecuteNext();
}

void ForEachWaiting(const std::function<void(CmdBase&)>& visit) {
    for (const CmdPtr& command : RunGlobal<Queue>().Requests)
        visit(*command);
}

} // namespace backline::CommandsQueue
