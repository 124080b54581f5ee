/*
 * Ties sign-in methods to the current account, or removes them, through PlayFab requests. The
 * device link picks its command by platform, while the Facebook and Google links first run the
 * plugin's login and send the request only once a token or code has arrived. Links and unlinks
 * share one result handler, which logs and succeeds, and leave the account's linked flags as they
 * were. The refresh command fetches the account's info and sets those flags, so it has to run
 * afterwards for a change to show.
 */
#include "backend/account/LinkCmds.h"

#include "backend/account/ForPlatform.h"
#include "backend/account/SavedPlayer.h"
#include "core/services/IFacebookPlugin.h"
#include "core/services/IGooglePlayPlugin.h"
#include "model/services/ServerService.h"
#include "model/user/Account.h"
#include "model/user/AppModel.h"
#include "platform/base/Log.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

constexpr Logger Log{"LinkBaseCmd"};

template <class Request>
Request MakeDeviceRequest(bool forceLink) {
    // The braces fill the request by position, so this serves only request types whose fields come
    // in the order id, model, operating system, force.
    return {Resolve<IServerService>().GetManager().UniqueDeviceID, std::string(sdk::Device::Model),
            std::string(sdk::Device::OperatingSystem), forceLink};
}

} // namespace

std::function<void(const EmptyRecord&)> LinkBaseCmd::ResultHandler(std::string successLine) {
    // The line is moved into the callback, which outlives this call and so cannot refer to the
    // parameter.
    return Step([this, successLine = std::move(successLine)](const EmptyRecord&) {
        Log.Info(successLine);
        Succeed();
    });
}

void LinkBaseCmd::HandleCustomError(const PlayFabError& error) {
    Log.Error("Link failed:{0}", error.ErrorName());
    if (error.Error == PlayFabErrorCode::LinkedDeviceAlreadyClaimed)
        Log.Warn("The device you try to link has been linked by some other player's account!");
}

// The platform is resolved while this command is being built, so an unsupported one throws here
// and not when the command runs.
LinkWithDeviceIDCmd::LinkWithDeviceIDCmd(bool forceLink)
    : DelegatingCmd(MakeCmdForPlatform<LinkWithAndroidDeviceIDCmd, LinkWithIOSDeviceIDCmd>(forceLink)) {}

void LinkWithAndroidDeviceIDCmd::Action() {
    PlayFabClientAPI::LinkAndroidDeviceID(MakeDeviceRequest<LinkAndroidDeviceIDRequest>(_forceLink),
                                          ResultHandler("Link with Android device ID successful."), ErrorHandler());
}

void LinkWithIOSDeviceIDCmd::Action() {
    PlayFabClientAPI::LinkIOSDeviceID(MakeDeviceRequest<LinkIOSDeviceIDRequest>(_forceLink),
                                      ResultHandler("Link with iOS device ID successful."), ErrorHandler());
}

void LinkWithFacebookCmd::Action() {
    const auto onToken = Step([this](const std::string& token) {
        PlayFabClientAPI::LinkFacebookAccount({token, _forceLink}, ResultHandler("Facebook account linked."),
                                              ErrorHandler());
    });
    // The three callbacks are the three ways a sign-in can end: a token goes on to the link
    // request, an error fails the command, and a cancel only reports finishing.
    Resolve<IFacebookPlugin>().StartLogin(onToken, FailStep(), Step([this] { Notifier.OnFinishing(); }));
}

void LinkWithGoogleCmd::Action() {
    const auto onCode = Step([this](const std::string& code) {
        PlayFabClientAPI::LinkGoogleAccount({code, _forceLink}, ResultHandler("GooglePlay account linked."),
                                            ErrorHandler());
    });
    Resolve<IGooglePlayPlugin>().StartLogin(onCode, FailStep(), Step([this] { Notifier.OnFinishing(); }));
}

void UnlinkFacebookCmd::Action() {
    PlayFabClientAPI::UnlinkFacebookAccount(
        {}, ResultHandler("Facebook account successfully unlinked from current player account."), ErrorHandler());
}

void UnlinkFacebookCmd::HandleCustomError(const PlayFabError& error) {
    // The shared handler logs the error's name first; only the warning that is particular to
    // unlinking is added here.
    LinkBaseCmd::HandleCustomError(error);
    if (error.Error == PlayFabErrorCode::AccountNotLinked)
        Log.Warn("The Facebook account you try to unlink has not linked to any player account yet!");
}

void UnlinkGooglePlayCmd::Action() {
    PlayFabClientAPI::UnlinkGoogleAccount(
        {}, ResultHandler("GooglePlay account successfully unlinked from current player account."), ErrorHandler());
}

void RefreshAccountLinkingStatusCmd::Action() {
    // Copied out, because the read access ends with this statement and the id is still needed for
    // the request below.
    const std::string userId = AppModel::ReadUser().Account().UserId;
    const auto onResult = Step([this](const GetAccountInfoResult& result) {
        Log.Info("Successfully retrieve latest player account information.");
        // The write access is a temporary that ends with this statement, so it is released before
        // Succeed lets others run.
        SaveLinkStatus(AppModel::WriteUser().Account(), result.AccountInfo);
        Succeed();
    });
    PlayFabClientAPI::GetAccountInfo({userId}, onResult, ErrorHandler());
}

} // namespace backline
