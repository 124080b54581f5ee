#include "model/client/PlayerDataCmd.h"

#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/sdk/backend/BackendClient.h"

#include <deque>
#include <map>

namespace backline {
namespace {

/// The writes of each key that wait for the answer to the one before them, since two that are under way at once can
/// reach the backend in either order, and the backend keeps the value that came last.
struct WritesInOrder {
    /// A key is here while one of its writes is under way.
    std::map<std::string, std::deque<std::function<void()>>> Waiting;

    void Send(const std::string& key, std::function<void()> send) {
        const auto [writes, isIdle] = Waiting.try_emplace(key);
        if (!isIdle)
            return writes->second.push_back(std::move(send));
        send();
    }

    void Answered(const std::string& key) {
        const auto busy = Waiting.find(key);
        if (busy == Waiting.end())
            return;
        if (busy->second.empty())
            return void(Waiting.erase(busy));
        const auto next = std::move(busy->second.front());
        busy->second.pop_front();
        next();
    }
};

} // namespace

void PlayerDataCmd::Write(const std::string& key, const std::string& value, std::string successLine,
                          std::string failureLine) {
    Notifier.OnStarting();
    const auto onResult = Step([this, key, successLine](const EmptyRecord&) {
        RunGlobal<WritesInOrder>().Answered(key);
        Logger(TypeName(typeid(*this))).Info(successLine);
        OnWritten();
        Succeed();
    });
    const auto onError = Step([this, key, failureLine](const PlayFabError& error) {
        RunGlobal<WritesInOrder>().Answered(key);
        Logger(TypeName(typeid(*this))).Error("{} {}, {}", failureLine, error.HttpCode, error.ErrorMessage);
        Fail(error.ErrorMessage);
    });
    RunGlobal<WritesInOrder>().Send(key, [key, value, onResult, onError] {
        PlayFabClientAPI::UpdateUserData({.Data = {{key, value}}}, onResult, onError);
    });
}

} // namespace backline
