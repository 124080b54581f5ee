/*
 * Offers Facebook sign-in and event logging on top of one account object that the SDK hands out.
 * The access token and sign-out go straight to that account, while a login's callbacks are kept as
 * members so that its outcome can be delivered after StartLogin has returned.
 */
#pragma once

#include "core/services/IFacebookPlugin.h"
#include "platform/reactive/Subscription.h"
#include "platform/sdk/SignIn.h"

namespace backline {

class FacebookPlugin final : public IFacebookPlugin {
public:
    void Init(std::function<void(bool)> done) override;
    void LogPurchase(const std::string& iapName, double iapValue, const std::string& iapCurrency) override;
    void LogAppEvent(const std::string& evtName, const std::map<std::string, std::string>& evtData) override;
    void EnableAnalytics(bool enabled) override;
    void EnableLimitedDataUseMode(bool enabled) override;
    void EnableAdeveriseTracking(bool enabled) override;
    void StartLogin(std::function<void(const std::string&)> succeed, std::function<void(const Exception&)> failed,
                    std::function<void()> cancelled) override;
    std::string GetCurrentAccessToken() const override { return _account.Token(); }
    void Logout() override { _account.SignOut(); }

private:
    void OnFBInitCompleted();
    void RequestSignIn();
    void OnTokenRefreshed();
    void OnFacebookLoggedIn(const sdk::SignInResult& result);

    sdk::SignIn& _account = sdk::SignIn::Facebook();
    std::function<void(bool)> _onInitCompleted;
    // There is one set of login callbacks rather than a queue, so at most one login can be waiting
    // for its answer.
    std::function<void(const std::string&)> _onLoginSucceed;
    std::function<void(const Exception&)> _onLoginFailed;
    std::function<void()> _onLoginCancelled;
    // Declared last and therefore destroyed first, while the callbacks above still exist.
    Lifetime _lifetime;
};

} // namespace backline
