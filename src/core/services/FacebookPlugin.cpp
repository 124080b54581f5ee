/*
 * Runs the account sign-in and writes app events and option changes to a journal. `Init` must have
 * finished before a login makes sense; its completion also records the starting options. A login
 * keeps its three callbacks and then takes the shortest way to a token: the one at hand, a
 * refresh, or a full sign-in. Events and options all pass through `Record`, so the plugin itself
 * keeps no copy of an option's state.
 */
#include "core/services/FacebookPlugin.h"

#include "core/helpers/Extensions.h"
#include "core/services/SignInExceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/sdk/Journal.h"

namespace backline {
namespace {

void Print(std::string_view line, LogLevel level = LogLevel::Info) {
    Console::Write(level, line);
}

void Record(std::string_view event, sdk::Fields fields = {}) {
    sdk::Journal("app-events").Write(event, std::move(fields));
}

} // namespace

void FacebookPlugin::Init(std::function<void(bool)> done) {
    Print("<FacebookPlugin.Init> Init Facebook SDK Init...");
    _onInitCompleted = std::move(done);
    // An account that is ready already is reported at once, without going through
    // `OnFBInitCompleted`, so the options and the "activate" event are not recorded again.
    if (_account.IsInitialized())
        SafeInvoke(_onInitCompleted, true);
    else
        _account.Initialize(_lifetime.Guard([this] { OnFBInitCompleted(); }));
}

void FacebookPlugin::OnFBInitCompleted() {
    if (!_account.IsInitialized()) {
        Print("<FacebookPlugin.OnFBInitCompleted> Initialization failed ");
        SafeInvoke(_onInitCompleted, false);
        return;
    }
    Print("<FacebookPlugin.OnFBInitCompleted> automatically logging disabled.");
    // Done before the caller is told, so a caller that enables analytics in its callback has its
    // record written after this one.
    EnableAnalytics(false);
    Record("activate");
    SafeInvoke(_onInitCompleted, true);
    Print("<FacebookPlugin.OnFBInitCompleted> Facebook SDK Init completed.");
}

void FacebookPlugin::LogPurchase(const std::string& iapName, double iapValue, const std::string& iapCurrency) {
    Record("purchase", {{"IAP", iapName}, {"value", FormatValue(iapValue)}, {"currency", iapCurrency}});
}

void FacebookPlugin::LogAppEvent(const std::string& evtName, const std::map<std::string, std::string>& evtData) {
    Record(evtName, evtData);
}

void FacebookPlugin::EnableAnalytics(bool enabled) {
    Print(enabled ? "<FacebookPlugin.EnableAnalytics> enable analytics."
                  : "<FacebookPlugin.EnableAnalytics> disable analytics.");
    Record("options", {{"autoLogAppEvents", FormatValue(enabled)}, {"advertiserIdCollection", FormatValue(enabled)}});
}

// Switching off writes an empty `dataProcessing` value and leaves out country and state.
void FacebookPlugin::EnableLimitedDataUseMode(bool enabled) {
    Record("options", enabled ? sdk::Fields{{"dataProcessing", "LDU"}, {"country", "0"}, {"state", "0"}}
                              : sdk::Fields{{"dataProcessing", ""}});
}

void FacebookPlugin::EnableAdeveriseTracking(bool enabled) {
    Record("options", {{"advertiserTracking", FormatValue(enabled)}});
}

void FacebookPlugin::StartLogin(std::function<void(const std::string&)> succeed,
                                std::function<void(const Exception&)> failed, std::function<void()> cancelled) {
    // Stored first, because every path below reports through these members. A new login replaces
    // the callbacks of an earlier one.
    _onLoginSucceed = std::move(succeed);
    _onLoginFailed = std::move(failed);
    _onLoginCancelled = std::move(cancelled);

    if (!_account.IsSignedIn()) {
        Print("<FacebookPlugin.StartLogin> start login...");
        RequestSignIn();
        return;
    }
    Print("<FacebookPlugin.StartLogin> still in logged in. So just retrieve information");
    if (!_account.Token().empty()) {
        SafeInvoke(_onLoginSucceed, _account.Token());
        return;
    }
    Print("<FacebookPlugin.StartLogin> access token is empty. refresh a new one...");
    // The result is ignored: `OnTokenRefreshed` judges success by whether the account now holds a
    // token.
    _account.RefreshToken(_lifetime.Guard([this](const sdk::SignInResult&) { OnTokenRefreshed(); }));
}

void FacebookPlugin::RequestSignIn() {
    _account.Start(_lifetime.Guard([this](const sdk::SignInResult& result) { OnFacebookLoggedIn(result); }));
}

void FacebookPlugin::OnTokenRefreshed() {
    if (!_account.Token().empty()) {
        SafeInvoke(_onLoginSucceed, _account.Token());
        return;
    }
    // Ends the signed-in state that has no usable token before a full sign-in is requested. That
    // sign-in reports to the callbacks `StartLogin` stored, so the caller does not see the detour.
    _account.SignOut();
    Print("<FacebookPlugin.StartLogin> Refresh access token failed. Re-login again.", LogLevel::Error);
    RequestSignIn();
}

void FacebookPlugin::OnFacebookLoggedIn(const sdk::SignInResult& result) {
    Print("<FacebookPlugin.OnFacebookLoggedIn> Get login result ...");
    // The token is optional: a present but empty one counts as an error and hides `result.Error`,
    // while a missing one does not match "" and leaves the decision to `result.Error`.
    const auto error = result.Token == "" ? "The access token is empty" : result.Error;
    if (error) {
        // Any error text that contains this marker gets the network exception, so the caller can
        // tell a connection problem from other failures.
        if (error->find("CONNECTION_FAILURE") != std::string::npos)
            SafeInvoke(_onLoginFailed, FacebookLoginNetworkIssueException());
        else
            SafeInvoke(_onLoginFailed, Exception(*error));
        Print("<FacebookPlugin.OnFacebookKLoggedIn> Facebook Auth Failed: " + *error, LogLevel::Error);
    } else if (result.Token) {
        Print("<FacebookPlugin.OnFacebookKLoggedIn> Facebook Auth Complete!");
        SafeInvoke(_onLoginSucceed, *result.Token);
    } else {
        // Reached with neither an error nor a token, which is how a cancelled login shows itself
        // here.
        Print("<FacebookPlugin.OnFacebookLoggedIn> Player cancel login.");
        SafeInvoke(_onLoginCancelled);
    }
}

} // namespace backline
