#include "model/client/PlayerDataCmd.h"

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {

void PlayerDataCmd::Write(const std::string& key, const std::string& value, std::string successLine,
                          std::string failureLine) {
    Notifier.OnStarting();
    const auto onResult = Step([this, successLine](const EmptyRecord&) {
        Logger(TypeName(typeid(*this))).Info(successLine);
        OnWritten();
        Succeed();
    });
    const auto onError = Step([this, failureLine](const PlayFabError& error) {
        Logger(TypeName(typeid(*this))).Error("{} {}, {}", failureLine, error.HttpCode, error.ErrorMessage);
        Fail(error.ErrorMessage);
    });
    PlayFabClientAPI::UpdateUserData({.Data = {{key, value}}}, onResult, onError);
}

} // namespace backline
