/*
 * Signs the player in with Facebook or Google Play and keeps the token or code in the command, for
 * the caller to read after success.
 */
#include "backend/account/SignInCmds.h"

#include "core/services/IFacebookPlugin.h"
#include "core/services/IGooglePlayPlugin.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

void AuthenticateByFacebookCmd::Execute() {
    const auto onToken = Step([this](const std::string& token) {
        // Stored before Succeed, so that whoever hears of success can read it.
        AccessToken = token;
        Succeed();
    });
    // Backing out is a failure with its own error type, which lets callers tell it from a real
    // error.
    Resolve<IFacebookPlugin>().StartLogin(onToken, FailStep(), Step([this] { Fail(SignInCancelledException()); }));
}

void AuthenticateByGooglePlayCmd::Execute() {
    const auto onCode = Step([this](const std::string& code) {
        ServerAuthCode = code;
        Succeed();
    });
    Resolve<IGooglePlayPlugin>().StartLogin(onCode, FailStep(), Step([this] { Fail(SignInCancelledException()); }));
}

} // namespace backline
