#pragma once

#include "platform/sdk/backend/BackendClient.h"
#include "support/LoopbackListener.h"

#include <map>
#include <mutex>
#include <thread>

namespace backline {

/// Stands on the loopback between the game and its server, and loses the answers that it is told to lose once the
/// server has carried the calls out, as a connection that drops on the way back would, or holds a call back on its way
/// there, as a slow route would. The game talks through it for as long as it lives.
class LossyRelay {
public:
    LossyRelay() : _serverUrl(BackendConnection::Current().Url) {
        _listener.Server.Post(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Relay(request, response); });
        BackendConnection::Current().Url = _listener.Listen();
    }

    ~LossyRelay() { BackendConnection::Current().Url = _serverUrl; }

    /// The next `count` calls of the path reach the server, and their answers never reach the game.
    void Lose(std::string_view path, int count = 1) {
        const std::lock_guard lock(_mutex);
        _losses[std::string(path)] += count;
    }

    /// The next call of the path reaches the server so much later, and the calls after it pass it meanwhile.
    void Hold(std::string_view path, std::chrono::milliseconds delay) {
        const std::lock_guard lock(_mutex);
        _holds[std::string(path)] = delay;
    }

private:
    void Relay(const httplib::Request& request, httplib::Response& response) {
        std::this_thread::sleep_for(TakeHold(request.path));
        httplib::Client server(_serverUrl);
        httplib::Headers headers;
        for (const char* name : {"X-Authorization", "X-Request-Id"})
            if (request.has_header(name))
                headers.emplace(name, request.get_header_value(name));
        const auto answer = server.Post(request.path, headers, request.body, "application/json");
        if (!answer) {
            response.status = 502;
            return;
        }
        if (!TakeLoss(request.path)) {
            response.status = answer->status;
            response.set_content(answer->body, "application/json");
            return;
        }
        // Half of the answer, and then the connection closes.
        const auto sendHalf = [half = answer->body.substr(0, answer->body.size() / 2)](auto, auto,
                                                                                       httplib::DataSink& sink) {
            sink.write(half.data(), half.size());
            return false;
        };
        response.set_content_provider(answer->body.size(), "application/json", sendHalf);
    }

    bool TakeLoss(const std::string& path) {
        const std::lock_guard lock(_mutex);
        const auto loss = _losses.find(path);
        if (loss == _losses.end() || loss->second == 0)
            return false;
        --loss->second;
        return true;
    }

    std::chrono::milliseconds TakeHold(const std::string& path) {
        const std::lock_guard lock(_mutex);
        return _holds.contains(path) ? _holds.extract(path).mapped() : std::chrono::milliseconds{};
    }

    const std::string _serverUrl;
    std::mutex _mutex;
    std::map<std::string, int> _losses;
    std::map<std::string, std::chrono::milliseconds> _holds;
    LoopbackListener _listener;
};

} // namespace backline
