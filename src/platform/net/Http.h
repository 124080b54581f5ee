#pragma once

#include "platform/base/Exception.h"
#include "platform/reactive/Subscription.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backline {

struct HttpRequest {
    std::string Url;
    /// With a body the request is a POST of JSON, without one a GET.
    std::optional<std::string> Body;
    std::vector<std::pair<std::string, std::string>> Headers;
    /// For the whole exchange; zero for none.
    std::chrono::milliseconds Timeout = std::chrono::seconds(30);
    /// For a stretch in which nothing arrives.
    std::chrono::milliseconds StallTimeout = std::chrono::seconds(30);
    std::size_t MaxResponseSize = 256 << 20;
    /// Takes a successful body on the network thread, in place of `HttpResponse::Body`, to keep slow work off the
    /// frame. What it throws becomes the response's error.
    std::function<void(const std::string& body)> Consume;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int Status = 0;
    std::string Body;
    /// Empty only for a whole answer with a status of 2xx.
    std::string Error;
    /// Network, or the type of what `Consume` threw, such as DiskFull.
    ExceptionType ErrorType = ExceptionType::Network;
    bool TimedOut = false;
    /// No connection was made, so the request cannot have reached the server.
    bool WasNotSent = false;

    bool Succeeded() const { return Error.empty(); }
    Exception Failure() const { return {ErrorType, Error}; }
};

/// Server certificates always get the standard checks of chain and host name. For the main thread.
namespace Http {

using Callback = std::function<void(const HttpResponse&)>;
/// `total` is 0 while it is unknown.
using ProgressCallback = std::function<void(std::int64_t received, std::int64_t total)>;

/// A bad connection, for tests.
struct Conditions {
    /// The seconds of game time for which each answer is held back.
    double Latency = 0;
    bool IsOffline = false;
};

void Simulate(Conditions conditions);
/// Starts the network thread ahead of the first request.
void Start();
/// Calls `done` once, in a later frame. Ending the subscription cancels the request.
Subscription Send(HttpRequest request, Callback done, ProgressCallback progress = {});
/// Abandons every request and closes the idle connections, which a stopping server would wait for.
void Shutdown();

} // namespace Http
} // namespace backline
