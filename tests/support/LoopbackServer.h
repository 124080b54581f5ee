/*
 * Serves files from memory, whole or broken in a chosen way, and records the paths that are
 * fetched. A test adds files and takes the record on its own thread while pool threads answer, so
 * one mutex guards both.
 */
#pragma once

#include "support/LoopbackListener.h"

#include <future>

namespace backline {

/// A real HTTP server on a free loopback port, whose files can be told to misbehave.
class LoopbackServer {
public:
    enum class Manner { Whole, Failing, Stalled, Truncated };

    LoopbackServer() {
        // A stalled answer keeps its thread until the end, so others must be left to serve the
        // remaining requests.
        _listener.Server.new_task_queue = [] { return new httplib::ThreadPool(16); };
        _listener.Server.Get(".*", [this](const auto& request, auto& response) { Answer(request.path, response); });
        _listener.Server.Post(".*", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 400;
            // Echoes the token header and the body, so that the caller can check what arrived.
            response.set_content(request.get_header_value("X-Token") + request.body, "text/plain");
        });
        _listener.Listen();
    }

    // A stalled answer waits for this, so that the listener can stop.
    ~LoopbackServer() { _stopping.set_value(); }

    std::string Url(const std::string& path = "/") const { return _listener.Url(path); }

    void Serve(const std::string& path, std::string body, Manner manner = Manner::Whole) {
        const std::scoped_lock lock(_mutex);
        _files[path] = {std::move(body), manner};
    }

    std::vector<std::string> TakeRequests() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_requests, {});
    }

private:
    void Answer(const std::string& path, httplib::Response& response) {
        const std::scoped_lock lock(_mutex);
        _requests.push_back(path);
        const auto file = _files.find(path);
        if (file == _files.end()) {
            response.status = 404;
            return;
        }
        const auto [body, manner] = file->second;
        if (manner == Manner::Whole || manner == Manner::Failing) {
            response.status = manner == Manner::Whole ? 200 : 503;
            response.set_content(body, "application/octet-stream");
            return;
        }
        // Runs after `Answer` has returned and released the mutex, so a stalled answer does not
        // block `Serve` or other requests.
        const auto sendHalf = [this, half = body.substr(0, body.size() / 2),
                               stalls = manner == Manner::Stalled](auto, auto, httplib::DataSink& sink) {
            sink.write(half.data(), half.size());
            if (stalls)
                _stopped.wait();
            return false;
        };
        // Announces the full length although half is sent: of 10 bytes the client gets 5, and then
        // the connection ends.
        response.set_content_provider(body.size(), "application/octet-stream", sendHalf);
    }

    std::mutex _mutex;
    std::map<std::string, std::pair<std::string, Manner>> _files;
    std::vector<std::string> _requests;
    std::promise<void> _stopping;
    // Has to follow the promise, since members are initialized in the order of declaration.
    std::shared_future<void> _stopped = _stopping.get_future();
    LoopbackListener _listener;
};

} // namespace backline
