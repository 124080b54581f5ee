/*
 * Declares the Play Games sign-in, which runs in two stages: the account's answer arrives in
 * OnAuthenticated, then a routine waits for the token. The callbacks are members because both
 * stages outlast the call to StartLogin.
 */
#pragma once

#include "core/services/IGooglePlayPlugin.h"
#include "platform/reactive/Routine.h"
#include "platform/sdk/SignIn.h"

namespace backline {

namespace GooglePlayLoginErrorMessages {

// Fail compares this text and the network one with the error it receives to choose an exception
// type, so changing either changes which errors are recognised.
inline constexpr char AuthenticationCanceledMessage[] = "Authentication canceled";
inline constexpr char AuthenticationNetWorkErrorMessage[] = "Authentication failed - Network error";
inline constexpr char AuthenticationDeveloperErrorMessage[] = "Authentication failed - developer error";
inline constexpr char AuthenticationGenericErrorMessage[] = "Authentication failed";

} // namespace GooglePlayLoginErrorMessages

class GooglePlayPlugin final : public IGooglePlayPlugin {
public:
    void Init(std::function<void(bool)> done) override;
    void StartLogin(std::function<void(const std::string&)> succeed, std::function<void(const Exception&)> failed,
                    std::function<void()> cancelled) override;
    std::string GetServerAuthCode() const override { return _serverAuthCode; }
    void Logout() override { _account.SignOut(); }

private:
    void OnAuthenticated(const sdk::SignInResult& result);
    Routine AwaitServerAuthCode();
    void Fail(const std::string& message);

    sdk::SignIn& _account = sdk::SignIn::GooglePlay();
    std::function<void(const std::string&)> _onLoginSucceed;
    std::function<void(const Exception&)> _onLoginFailed;
    // Written just before the success callback runs, so that callback can already read it through
    // GetServerAuthCode.
    std::string _serverAuthCode;
    // The polling routine of the current login; StartLogin disposes of it before a new attempt.
    Subscription _wait;
    Lifetime _lifetime;
};

} // namespace backline
