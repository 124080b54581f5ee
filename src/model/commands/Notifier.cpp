/*
 * Keeps one queue of callbacks for each kind of event and empties it on the main thread when that
 * event is reported. Every report goes through Report, which dispatches the work, and Drain then
 * calls the queue's entries in the order they were added. The queues are changed without a lock,
 * by the adding methods on the caller's thread and by reports on the main one.
 */
#include "model/commands/Notifier.h"

#include "core/helpers/MainThread.h"
#include "model/commands/CmdBase.h"

namespace backline {
namespace {

template <class Callback>
void Append(std::vector<Callback>& queue, Callback callback) {
    // An empty std::function would throw when called, so it is not queued.
    if (callback)
        queue.push_back(std::move(callback));
}

/// Also runs what the callbacks append meanwhile.
template <class Callback, class... Args>
void Drain(std::vector<Callback>& queue, const Args&... arguments) {
    while (!queue.empty()) {
        // The queue is swapped for an empty one first, so a callback may append to it without
        // upsetting this loop; the outer loop then picks up what was added.
        for (const Callback& callback : std::exchange(queue, {}))
            RunIsolated([&] { callback(arguments...); });
    }
}

} // namespace

void Notifier::IfStarting(Callback callback) {
    Append(_ifStarting, std::move(callback));
}

void Notifier::IfOk(Callback callback) {
    Append(_ifOk, std::move(callback));
}

void Notifier::IfError(ErrorCallback callback) {
    Append(_ifError, std::move(callback));
}

void Notifier::IfFinishing(Callback callback) {
    Append(_ifFinishing, std::move(callback));
}

void Notifier::OnStarting() {
    Report([this] { Drain(_ifStarting); });
}

void Notifier::OnOk() {
    Report([this] { Drain(_ifOk); });
}

void Notifier::OnError(const Exception& error) {
    // The error is captured by copy, as the caller's reference may be gone by the time of
    // delivery.
    Report([this, error] { Drain(_ifError, error); });
}

void Notifier::OnFinishing() {
    Report([this] {
        // Dropped before the finishing callbacks run, which frees what the captures hold, such as
        // a reference back to the command.
        _ifStarting.clear();
        _ifOk.clear();
        _ifError.clear();
        Drain(_ifFinishing);
    });
}

void Notifier::OnFinishingEarly() {
    // Leaves the other queues alone. A later OnFinishing runs only finishing callbacks added
    // since, because this drain empties the queue.
    Report([this] { Drain(_ifFinishing); });
}

void Notifier::Report(Callback deliver) {
    // The locked pointer keeps the command alive until delivery, since the lambda uses this
    // notifier. It is null when no shared_ptr owns the command, and then nothing is held.
    MainThread::Dispatch([keepAlive = _cmd.weak_from_this().lock(), deliver = std::move(deliver)] { deliver(); });
}

} // namespace backline
