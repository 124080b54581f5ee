/*
 * Starts a backend call through the server service and decides what follows an error. Execute
 * enqueues a step that reports starting and calls Action. The callback from ErrorHandler leads to
 * HandleError, which shows the error to the subclass, asks RetryDelayFor for a pause, and then
 * fails the command or schedules Execute again.
 */
#include "model/client/PlayfabCmd.h"

#include "model/services/ServerService.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "platform/base/TypeName.h"
#include "platform/reactive/Scheduler.h"
#include "platform/sdk/backend/BackendError.h"

namespace backline {
namespace {

constexpr Logger Log{"PlayfabCmd"};

/// Logs the error. Nothing for one that another attempt would not cure.
std::optional<double> RetryDelayFor(const PlayFabError& error, int retriesLeft) {
    using enum PlayFabErrorCode;
    // An unknown error waits 1 second and an unavailable service or a hit limit waits 5. Whatever
    // gets no delay fails the command at once, however many retries are left.
    switch (error.Error) {
    case UnkownError:
    case UnknownError:
        Log.Warn("Unknown error, retrying #{0} times.", retriesLeft);
        return PlayfabCmd::DefaultRetryDelay;
    case ServiceUnavailable:
    case DownstreamServiceUnavailable:
        Log.Warn("Service unavailable, retrying #{0} time(s)", retriesLeft);
        return PlayfabCmd::LongRetryDelay;
    case ConcurrentEditError:
        Log.Warn("Too many simultaneous calls or very rapid sequential calls, retrying #{0} time(s).", retriesLeft);
        return PlayfabCmd::LongRetryDelay;
    case APIClientRequestRateLimitExceeded:
        Log.Warn("API limitation exceed. Pause 5 seconds and retrying #{0}", retriesLeft);
        return PlayfabCmd::LongRetryDelay;
    case APIConcurrentRequestLimitExceeded:
        Log.Warn("Hitting CloudScript too hard! pause 5 seconds and retrying #{0} time(s).", retriesLeft);
        return PlayfabCmd::LongRetryDelay;
    case NotAuthenticated:
        Log.Error("Programming error - Not authenticated yet, please login first!");
        return std::nullopt;
    case NotAuthorized:
        Log.Error("Programming error - Not authorized yet, please login first!");
        return std::nullopt;
    default:
        Log.Error("Playfab error code:{0} message:{1}", error.ErrorName(), error.ErrorMessage);
        return std::nullopt;
    }
}

} // namespace

void PlayfabCmd::Execute() {
    Resolve<IServerService>().Enqueue(Step([this] {
        Notifier.OnStarting();
        Action();
    }));
}

std::function<void(const PlayFabError&)> PlayfabCmd::ErrorHandler() {
    return Step([this](const PlayFabError& error) { HandleError(error); });
}

void PlayfabCmd::HandleError(const PlayFabError& error) {
    HandleCustomError(error);
    // Asked even when no retries are left, because this call also logs the error.
    const auto delay = RetryDelayFor(error, RetryCount);
    // Named by its code, as a disk without room is, in the player's language.
    if (!delay || RetryCount == 0)
        return Fail(Exception(error.ToException().Type(), error.ErrorName()));

    Log.Info("Retrying command {0}. Attempts left: {1}, delay: ${2}", TypeName(typeid(*this)), RetryCount, *delay);
    // With the default of 2, the first two passing errors lower this to 1 and then 0, and a third
    // is reported, so Action runs at most three times.
    --RetryCount;
    // The retry goes through Execute, so it is enqueued with the server service again. The step
    // keeps the command alive during the delay.
    Scheduler::Timer(*delay, Step([this] { Execute(); })).Detach();
}

} // namespace backline
