/*
 * Sends a backend call and steers it to success, refusal or failure. InitRequest must run first,
 * since it sets the name and payload that identify the call. Execute queues the command and
 * ExecuteImmediately starts an attempt, whose reply goes to HandleResult or HandleError.
 * HandleError chooses between waiting for room, a plain retry, asking again for a lost answer, and
 * giving up; each repeat goes back through ExecuteImmediately with the same payload.
 * UnsettledRequests hands the id of a lost call to a later command with the same intent.
 */
#include "model/client/AppFunctionCmd.h"

#include "core/settings/ClientVersionHelper.h"
#include "model/client/CommandsQueue.h"
#include "model/client/FunctionEnvelope.h"
#include "model/client/GetInventoryCmd.h"
#include "model/client/UnsettledRequests.h"
#include "model/contracts/Messages.h"
#include "model/telemetry/TelemetryCmds.h"
#include "platform/base/Crypto.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/reactive/Scheduler.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

constexpr Logger Log{"AppFunctionCmd"};
constexpr int BadRequest = 400;

} // namespace

void FunctionCmdBase::InitRequest(std::string functionName, std::string inputJson) {
    _functionName = std::move(functionName);
    // The input is JSON text nested in the JSON payload. The feature version is fixed here and so
    // becomes part of what Intent compares.
    _payload = ToJson(ServerParams{ClientVersionHelper::GetFeatureVersion(), {std::move(inputJson)}});
}

void FunctionCmdBase::Execute() {
    // The command must already be owned by a shared_ptr, or shared_from_this throws.
    CommandsQueue::Enqueue(shared_from_this());
}

// Timers call this again for every repeat, so OnStarting is notified once per attempt, not once
// per command.
void FunctionCmdBase::ExecuteImmediately() {
    Notifier.OnStarting();
    Step([this] { Attempt(); })();
}

void FunctionCmdBase::Attempt() {
    // A stop counts as success: nothing is sent and no request id is taken.
    if (Starting() == CommandProgress::Stop) {
        Skip();
        return Succeed();
    }

    // Chosen at the first attempt, so that a call that waited in the queue behind a lost one that asked the same
    // repeats its id.
    if (_requestId.empty() && !_changesNothing) {
        // A repeat finds its id already set and skips this, so the backend sees the same id again.
        // A call that changes nothing goes out with an empty one.
        const auto lost = RunGlobal<UnsettledRequests>().IdOf(Intent());
        _repeatsALostCall = lost.has_value();
        _requestId = lost.value_or(RandomHex(16));
    }
    Log.Info("Calling {}, payload: {}", _functionName, _payload);
    BeforeSend();
    PlayFabCloudScriptAPI::ExecuteFunction({_functionName, _payload, _requestId},
                                           Step([this](const ExecuteFunctionResult& result) { HandleResult(result); }),
                                           Step([this](const PlayFabError& error) { HandleError(error); }));
}

void FunctionCmdBase::HandleResult(const ExecuteFunctionResult& result) {
    // Done before the reply is examined, so a refusal or an oversized result settles the intent
    // too.
    RunGlobal<UnsettledRequests>().Answered(Intent(), _requestId);
    if (result.FunctionResultTooLarge) {
        Log.Error("result.FunctionResultTooLarge -> This can happen if you exceed the limit that can be returned from "
                  "an Azure Function, See PlayFab Limits Page for details.");
        return Fail(FailureText("FunctionResultTooLarge"));
    }

    if (HasOutput()) {
        Log.Info("'{0}' function took '{1}' ms to complete", _functionName, result.ExecutionTimeMilliseconds);
        Log.Info("[{0}] Response: {1}", _functionName, result.FunctionResult.Text);
    } else {
        Log.Info("The {0} function took {1} to complete", result.FunctionName, result.ExecutionTimeMilliseconds);
        Log.Info("Result: {0}", result.FunctionResult.Text);
    }
    const auto reply = TryFromJson<ServerResult>(result.FunctionResult.Text);
    if (!reply || !reply->Code)
        Throw(ExceptionType::Format, "{}", FailureText("The reply cannot be read"));

    // The command's own handlers run before Succeed or Fail, so whoever waits for the outcome
    // finds Result or FailResult already set.
    if (reply->Code == ServerResult::Ok)
        Accept(reply->Result);
    else
        Refuse(*reply->Code, reply->Result);
    // Copies the code, because after a refresh this can run when the reply no longer exists.
    const auto report = [this, code = *reply->Code] {
        code == ServerResult::Ok ? Succeed() : Fail(std::to_string(code));
    };
    if (!_repeatsALostCall)
        return report();
    // This is the first answer of a call that was reported lost, whose change may have come already with the inventory
    // that its failure fetched; then it counts twice here until the backend's figures are fetched again.
    RefreshInventory(Step(report));
}

void FunctionCmdBase::HandleError(const PlayFabError& error) {
    const std::string failure = FailureText(error.ErrorMessage + " , Report: " + error.GenerateErrorReport());
    // Sent for every failed attempt, including those that are repeated below.
    RunCmd<SendFunctionFailedEventCmd>(failure);
    // The backend may have carried the call out all the same.
    const bool mayHaveActed = !_changesNothing && error.AnswerIsLost();
    if (error.WasAnswered())
        RunGlobal<UnsettledRequests>().Answered(Intent(), _requestId);

    // Comes before the retry count and uses none of it, so the wait can repeat without limit. The
    // flag is set only while errors are not muted, so a muted failure does not use up the one
    // message to the player.
    if (_waitsForRoom && error.Error == PlayFabErrorCode::DiskFull) {
        if (!ErrorsAreMuted() && !std::exchange(_hasToldOfNoRoom, true))
            ErrorReceived::Send(ErrorType::GameEvent, error.ToException());
        Scheduler::Timer(NoRoomDelay, Step([this] { ExecuteImmediately(); })).Detach();
        return;
    }
    // HTTP 400 rejects the request itself, and sending the same one again would not change that,
    // so the plain retry is skipped.
    if (error.HttpCode == BadRequest)
        RetryCount = 0;
    if (RetryCount > 0) {
        Log.Info("Retrying command {0}, function: {1}. Attempts left: {2}, delay: {3}", TypeName(typeid(*this)),
                 _functionName, RetryCount, DefaultRetryDelay);
        --RetryCount;
        Scheduler::Timer(DefaultRetryDelay, Step([this] { ExecuteImmediately(); })).Detach();
        return;
    }

    // With the default retry count, a call whose answers all stay lost is sent five times: once at
    // first, once as the plain retry after 1 s, then after 1, 2 and 4 s. The counter is never
    // reset, so the index stays within the array.
    if (mayHaveActed && _asksForTheLostAnswer < LostAnswerDelays.size()) {
        const double delay = LostAnswerDelays.at(_asksForTheLostAnswer++);
        Log.Info("The answer of {0} is lost; asking for it again in {1} s", _functionName, delay);
        Scheduler::Timer(delay, Step([this] { ExecuteImmediately(); })).Detach();
        return;
    }

    // Holds its own copy of the error, since it may run only after the inventory has been fetched.
    const auto tellThePlayer = [this, error] {
        if (!ErrorsAreMuted())
            ErrorReceived::Send(ErrorType::GameEvent, error.ToException());
    };
    if (!mayHaveActed) {
        Fail(failure);
        RunIsolated([this] { UndoTransaction(); });
        return tellThePlayer();
    }
    // No answer could be had, so the failure waits for what the backend holds. The undo goes first, since it takes back
    // this command's own edit of the old figures.
    RunGlobal<UnsettledRequests>().Lost(Intent(), _requestId);
    RunIsolated([this] { UndoTransaction(); });
    RefreshIfAnswerIsLost(error, Step([this, failure, tellThePlayer] {
                              Fail(failure);
                              tellThePlayer();
                          }));
}

// Two calls are the same intent when function name, input and feature version all match; a single
// different figure in the input makes a new one.
std::string FunctionCmdBase::Intent() const {
    return _functionName + ' ' + _payload;
}

std::string FunctionCmdBase::FailureText(std::string_view reason) const {
    return fmt::format("Function: {}, Data: {}, Error: {}", _functionName, _payload, reason);
}

} // namespace backline
