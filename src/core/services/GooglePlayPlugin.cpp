/*
 * Signs the player in to Play Games and hands the resulting token to the caller as the server auth
 * code. StartLogin stores the callbacks and goes to OnAuthenticated, directly if the account
 * already has a token, otherwise once the account answers. From there a polling routine waits for
 * the sign-in to settle and reports success, while each failure passes through Fail, which picks
 * the exception.
 */
#include "core/services/GooglePlayPlugin.h"

#include "core/helpers/Extensions.h"
#include "core/services/SignInExceptions.h"
#include "platform/base/Log.h"

namespace backline {
namespace {

using namespace GooglePlayLoginErrorMessages;

constexpr double PollSeconds = 0.2;
// Together with PollSeconds this bounds the wait: 50 polls of 0.2 seconds make about 10 seconds.
constexpr int MaxPolls = 50;

} // namespace

void GooglePlayPlugin::Init(std::function<void(bool)> done) {
    Console::Write(LogLevel::Info, "<GooglePlayPlugin.Init> initialize Play Games service ...");
    // Captures the account instead of the plugin, so the answer uses no member of this object and
    // needs no guard.
    _account.Initialize([&account = _account, done = std::move(done)] { SafeInvoke(done, account.IsInitialized()); });
}

void GooglePlayPlugin::StartLogin(std::function<void(const std::string&)> succeed,
                                  std::function<void(const Exception&)> failed, std::function<void()>) {
    _onLoginSucceed = std::move(succeed);
    _onLoginFailed = std::move(failed);
    // Stops the polling of an earlier login, which would otherwise answer through the callbacks
    // just stored.
    _wait.Dispose();
    Console::Write(LogLevel::Info, "<GooglePlayPlugin.StartLogin> try login into Play Games...");
    if (!_account.Token().empty())
        OnAuthenticated({.Token = _account.Token()});
    else
        _account.Start(_lifetime.Guard([this](const sdk::SignInResult& result) { OnAuthenticated(result); }));
}

void GooglePlayPlugin::OnAuthenticated(const sdk::SignInResult& result) {
    if (!result.Token) {
        // A result with neither token nor error text counts as a cancellation.
        Fail(result.Error.value_or(AuthenticationCanceledMessage));
        return;
    }
    Console::Write(LogLevel::Info, "<GooglePlayManager.StartLogin> Google authenticate function return success.");
    _wait = StartRoutine(AwaitServerAuthCode());
}

Routine GooglePlayPlugin::AwaitServerAuthCode() {
    co_await WaitForFrame();
    bool authenticated = false;
    for (int poll = 0; poll < MaxPolls && !authenticated; ++poll) {
        authenticated = _account.IsSignedIn();
        // The pause also follows the poll that finds the player signed in, so even the quickest
        // login takes one interval.
        co_await WaitForSeconds(PollSeconds);
    }
    // The token decides the outcome, not the last poll: running out of polls is a failure only if
    // there is still no token.
    if (_account.Token().empty()) {
        Fail(AuthenticationGenericErrorMessage);
        co_return;
    }
    _serverAuthCode = _account.Token();
    co_await WaitForFrame();
    Console::Write(LogLevel::Info, "<GooglePlayPlugin> GooglePlay login successful");
    SafeInvoke(_onLoginSucceed, _serverAuthCode);
}

void GooglePlayPlugin::Fail(const std::string& message) {
    // The type of exception depends on an exact match of the text; any other message travels
    // unchanged in a plain Exception.
    if (message == AuthenticationCanceledMessage)
        SafeInvoke(_onLoginFailed, GooglePlayAuthenticateCancelException());
    else if (message == AuthenticationNetWorkErrorMessage)
        SafeInvoke(_onLoginFailed, GooglePlayAuthenticateNetworkIssueException());
    else
        SafeInvoke(_onLoginFailed, Exception(message));
    Console::Write(LogLevel::Info, "<GooglePlayManager.StartLogin> Google authenticate failed:" + message);
}

} // namespace backline
