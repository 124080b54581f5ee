/*
 * Sends one cloud script call and reports its outcome through the command's notifier. InitRequest
 * has to run before Execute, since it stores the name, payload and id that are sent. An error goes
 * to HandleError, which fails the command or schedules Execute again.
 */
#include "model/client/CloudScriptCmd.h"

#include "platform/base/Crypto.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/reactive/Scheduler.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

constexpr Logger Log{"CloudScriptCmd"};

} // namespace

void CloudScriptCmdBase::InitRequest(std::string functionName, RawJson input) {
    _functionName = std::move(functionName);
    _input = std::move(input);
    // Drawn once here and not in Execute, so that a retry carries the same id as the first
    // attempt.
    _requestId = RandomHex(16);
}

void CloudScriptCmdBase::Execute() {
    Log.Info("Calling {}, payload: {}", _functionName, _input.Text);
    Notifier.OnStarting();
    const auto onResult = Step([this](const ExecuteCloudScriptResult& result) {
        // The result is stored before success is reported, so ok callbacks can read it.
        Accept(result.FunctionResult);
        Succeed();
    });
    PlayFabClientAPI::ExecuteCloudScript({_functionName, _input, _requestId}, onResult,
                                         Step([this](const PlayFabError& error) { HandleError(error); }));
}

void CloudScriptCmdBase::HandleError(const PlayFabError& error) {
    if (RetryCount == 0)
        return Fail(fmt::format("Function: {}, Data: {}, Error: {}", _functionName, _input.Text, error.ErrorMessage));

    Log.Info("Retrying command {0}, function: {1}. Attempts left: {2}, delay: ${3}", TypeName(typeid(*this)),
             _functionName, RetryCount, DefaultRetryDelay);
    // From the default of 2, two errors lead to a retry and the third is reported.
    --RetryCount;
    Scheduler::Timer(DefaultRetryDelay, Step([this] { Execute(); })).Detach();
}

} // namespace backline
