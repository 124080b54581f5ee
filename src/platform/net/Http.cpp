/*
 * Sends HTTP requests from the main thread and calls back there. Send stores a Call under a fresh
 * number and hands the request to the worker; the answer comes back with that number through
 * Finished and Deliver, which looks the Call up again. Whichever takes the Call out of the map
 * first, an answer or a cancellation, decides its end, so the callback runs at most once.
 */
#include "platform/net/Http.h"

#include "platform/base/Global.h"
#include "platform/net/HttpWorker.h"
#include "platform/reactive/Scheduler.h"

#include <cstdlib>
#include <map>

namespace backline {
namespace {

struct Call final : Connection {
    HttpWorker::Id Id = 0;
    Http::Callback Done;
    Http::ProgressCallback Progress;

    void OnEnded() override;
};

struct Client {
    std::optional<HttpWorker> Worker;
    std::map<HttpWorker::Id, std::shared_ptr<Call>> Calls;
    HttpWorker::Id LastId = 0;
    Http::Conditions Simulated;
};

void Call::OnEnded() {
    auto& client = Global<Client>();
    const auto waiting = client.Calls.extract(Id);
    // Deliver takes the call out before ending it, so the worker is told only about a request that
    // is still waiting.
    if (waiting && client.Worker)
        client.Worker->Cancel(Id);
    Progress = nullptr;
    std::exchange(Done, nullptr);
}

void Progressed(HttpWorker::Id id, std::int64_t received, std::int64_t total) {
    const auto& calls = Global<Client>().Calls;
    const auto call = calls.find(id);
    // A copy, since the callback may cancel its own request.
    if (const auto progress = call == calls.end() ? nullptr : call->second->Progress)
        progress(received, total);
}

void Deliver(HttpWorker::Id id, const HttpResponse& response) {
    const auto call = Global<Client>().Calls.extract(id);
    if (!call)
        return;
    // Moved out first, because End clears Done through OnEnded.
    const auto done = std::move(call.mapped()->Done);
    call.mapped()->End();
    if (done)
        done(response);
}

// Cancels every call. The worker and its ids stay, so that a late answer to an earlier run finds no call.
const bool startsAfresh = OnStartAfresh([] {
    auto& client = Global<Client>();
    // A copy, since each End takes its call out of the map.
    const auto calls = client.Calls;
    for (const auto& [id, call] : calls)
        call->End();
    client.Calls.clear();
    client.Simulated = {};
});

void Finished(HttpWorker::Id id, const HttpResponse& response) {
    if (const double latency = Global<Client>().Simulated.Latency; latency > 0)
        Scheduler::Timer(latency, [id, response] { Deliver(id, response); }).Detach();
    else
        Deliver(id, response);
}

} // namespace

void Http::Simulate(Conditions conditions) {
    Global<Client>().Simulated = conditions;
}

void Http::Start() {
    auto& client = Global<Client>();
    if (client.Worker)
        return;
    client.Worker.emplace(HttpWorker::Receiver{Progressed, Finished});
    // Registered after the TLS library's own handler, so the thread has ended before that library is torn down.
    [[maybe_unused]] static const int registered = std::atexit([] { Global<Client>().Worker.reset(); });
}

Subscription Http::Send(HttpRequest request, Callback done, ProgressCallback progress) {
    Start();
    auto& client = Global<Client>();
    auto call = std::make_shared<Call>();
    call->Id = ++client.LastId;
    call->Done = std::move(done);
    call->Progress = std::move(progress);
    client.Calls.emplace(call->Id, call);
    // When offline, the worker does not hear of the request, and the answer comes a frame later so
    // that Send returns first.
    if (client.Simulated.IsOffline)
        Scheduler::NextFrame([id = call->Id] {
            Finished(id, {.Error = "The network is down", .WasNotSent = true});
        }).Detach();
    else
        client.Worker->Start(call->Id, std::move(request));
    return Subscription(std::move(call));
}

void Http::Shutdown() {
    auto& client = Global<Client>();
    // Destroying the worker first joins its thread. The exchange then leaves the map empty, so
    // OnEnded finds nothing to cancel.
    client.Worker.reset();
    for (const auto& [id, call] : std::exchange(client.Calls, {}))
        call->End();
}

} // namespace backline
