#pragma once

#include "platform/base/Clock.h"
#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendReply.h"
#include "support/LoopbackListener.h"

#include <deque>
#include <mutex>

namespace backline {

/// A backend on the loopback that answers as it is told, for the replies that the real one never gives.
/// The game talks to it for as long as it lives. A call with no script succeeds with no data.
class ScriptedBackend {
public:
    struct Answer {
        int Status = 200;
        std::string Body;
    };

    struct Call {
        std::string Body;
        std::string RequestId;
        DateTime Time;
    };

    static Answer Data(const std::string& json) { return {200, ToJson(BackendReply{200, "OK", {json}})}; }

    static Answer Error(int status, PlayFabErrorCode code) {
        return {status,
                ToJson(BackendReply{status, "Error", {}, std::string(EnumName(code)), static_cast<int>(code), "No."})};
    }

    ScriptedBackend() {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            const Answer answer = Take(request);
            response.status = answer.Status;
            response.set_content(answer.Body, "application/json");
        };
        _listener.Server.Get(".*", handler).Post(".*", handler);
        BackendConnection::Current().Url = _listener.Listen();
        BackendConnection::Current().SessionTicket = "ticket";
    }

    /// The last answer is repeated.
    void Script(std::string_view path, std::deque<Answer> answers) {
        const std::lock_guard lock(_mutex);
        _answers[std::string(path)] = std::move(answers);
    }

    std::vector<Call> CallsTo(std::string_view path) {
        const std::lock_guard lock(_mutex);
        return _calls[std::string(path)];
    }

private:
    Answer Take(const httplib::Request& request) {
        const std::lock_guard lock(_mutex);
        _calls[request.path].push_back({request.body, request.get_header_value("X-Request-Id"), Clock::UtcNow()});
        auto& answers = _answers[request.path];
        const Answer answer = answers.empty() ? Data("{}") : answers.front();
        if (answers.size() > 1)
            answers.pop_front();
        return answer;
    }

    std::mutex _mutex;
    std::map<std::string, std::deque<Answer>> _answers;
    std::map<std::string, std::vector<Call>> _calls;
    LoopbackListener _listener;
};

} // namespace backline
