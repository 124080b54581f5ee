/*
 * Logs the player in by device, Facebook or Google and sets up the session from the single answer.
 * PerformLoginCmd builds the command for the chosen method, and each of those sends the shared
 * request plus its own credentials. HandleResult then checks the title data, wipes the device for
 * a new player, loads the saved data, fills the server state and asks for the server time. After a
 * social login the device is linked too, and only then does PerformLoginCmd finish.
 */
#include "backend/account/LoginCmds.h"

#include "backend/account/ConsentCmds.h"
#include "backend/account/ForPlatform.h"
#include "backend/account/GetServerTimeCmd.h"
#include "backend/account/LinkCmds.h"
#include "backend/account/SavedPlayer.h"
#include "core/content/AssetBundlesManager.h"
#include "core/services/IFirebase.h"
#include "core/settings/VivizevavoPlayerPrefs.h"
#include "model/client/PlayerDataKeys.h"
#include "model/contracts/ILocalSettings.h"
#include "model/rules/KnownIds.h"
#include "model/services/ServerService.h"
#include "platform/base/Log.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

constexpr Logger Log{"LoginBaseCmd"};

ServerManager& Server() {
    return Resolve<IServerService>().GetManager();
}

// Runs from PerformLoginCmd's constructor, so a method without a login throws there, before
// anything has started. `param` is ignored for a device login.
CmdPtr MakeLogin(LoginMethod method, bool createNew, const std::string& param) {
    switch (method) {
    case LoginMethod::DeviceId:
        return MakeCmd<LoginWithDeviceCmd>(createNew);
    case LoginMethod::Facebook:
        return MakeCmd<LoginWithFacebookCmd>(createNew, param);
    case LoginMethod::GooglePlay:
        return MakeCmd<LoginWithGoogleCmd>(createNew, param);
    case LoginMethod::AppleID:
        Throw(ExceptionType::InvalidOperation, "Login with Apple ID hasn't been implemented yet.");
    }
    // Reached only by a number that no case names, such as one cast from an integer.
    Throw(ExceptionType::OutOfRange, "There is no login method {}", static_cast<int>(method));
}

GetPlayerCombinedInfoRequestParams GetExtraDataParams() {
    namespace Key = PlayerDataKey;
    // The key lists limit what the answer carries. A key that LoadSavedPlayer reads has to be
    // named here, and in the list of the map it is read from, or it would look absent and load as
    // its default.
    return {
        .GetTitleData = true,
        .GetUserAccountInfo = true,
        .GetUserData = true,
        .GetUserInventory = true,
        .GetUserReadOnlyData = true,
        .GetUserVirtualCurrency = true,
        .TitleDataKeys = {KnownIds::StaticDataManifest, AssetBundlesManager::GetAssetBundleTitleKey()},
        .UserReadOnlyDataKeys = {Key::PerformanceProgress, Key::SongLibraryLevel, Key::PerformerShards,
                                 Key::LastModificationTimeForEnergy, Key::LastDailyChestOpenedTime,
                                 Key::BattleOfTheBandsProgress, Key::BattlePrizesPaid},
        .UserDataKeys = {Key::NotNewPlayer, Key::PlayerHasAgreedLicense, Key::PlayerHasReviewed, Key::FtueProgress,
                         Key::CompletedNarrativeIdList, Key::HighScore},
    };
}

// The reference points into `result`, so it is good only as long as the login result itself.
const std::string& RequireTitleData(const LoginResult& result, const std::string& key) {
    const StringMap& titleData = result.InfoResultPayload.TitleData;
    if (!titleData.contains(key))
        Throw(ExceptionType::KeyNotFound, "The backend has no title data '{}'", key);
    return titleData.at(key);
}

/// Forgets whoever played here before. The chosen backend stays, or the next start would look for this account in
/// another one.
void WipeDevice() {
    // Has to be asked before the clear, which is expected to take the key with it. A device on
    // which no backend was ever chosen gets no entry.
    const bool hasChosenTitle = VivizevavoPlayerPrefs::HasKey(Const::PrefTitle);
    Resolve<ILocalSettings>().Clear();
    if (hasChosenTitle)
        VivizevavoPlayerPrefs::SetString(Const::PrefTitle, Server().TitleID);
}

} // namespace

PerformLoginCmd::PerformLoginCmd(LoginMethod userChoice, bool createNew, const std::string& param)
    : _method(userChoice), _login(MakeLogin(userChoice, createNew, param)) {}

void PerformLoginCmd::Execute() {
    Notifier.OnStarting();
    // The inner command is moved out of the field, so it can be run once only; a second Execute
    // would find null.
    RunInner(std::exchange(_login, nullptr), [this] {
        if (_method == LoginMethod::DeviceId)
            Succeed();
        else
            FinishWith(MakeCmd<LinkWithDeviceIDCmd>(true));
    });
}

LoginWithDeviceCmd::LoginWithDeviceCmd(bool createNew)
    : DelegatingCmd(MakeCmdForPlatform<LoginWithAndroidDeviceCmd, LoginWithIOsDeviceCmd>(createNew)) {}

LoginRequest LoginBaseCmd::MakeRequest() const {
    return {Server().TitleID, _createNewUser, GetExtraDataParams()};
}

std::function<void(const LoginResult&)> LoginBaseCmd::ResultHandler() {
    // Wrapped in Step, as the other callbacks of these commands are, before it is handed to the
    // client.
    return Step([this](const LoginResult& result) { HandleResult(result); });
}

void LoginBaseCmd::HandleResult(const LoginResult& result) {
    Log.Info("Login successful. Id: {}", result.PlayFabId);
    // Both required title values are read before anything is changed. A missing one throws here,
    // while the device, the saved settings and the player's data are still as they were.
    const auto manifest = FromJson<std::map<std::string, int>>(RequireTitleData(result, KnownIds::StaticDataManifest));
    const std::string& contentHost = RequireTitleData(result, AssetBundlesManager::GetAssetBundleTitleKey());

    const bool isNewPlayer = IsNewPlayer(result);
    if (isNewPlayer) {
        // The wipe has to come before the manifest and the bundle URL are stored in the same local
        // settings, or it would take them away again.
        WipeDevice();
        RunCmd<MarkAsNotNewPlayerCmd>();
    }
    Resolve<ILocalSettings>().SetStaticDataManifest(manifest);
    // The player's data is filled before the server state says logged in, so whoever sees that
    // flag set finds the data in place.
    LoadSavedPlayer(result);

    ServerManager& server = Server();
    server.IsLoggedIn = true;
    server.IsNewPlayer = isNewPlayer;
    server.PlayerId = result.PlayFabId;
    server.LoginEntityType = result.EntityToken.Entity.Type;
    server.PlayerTitleId = result.EntityToken.Entity.Id;

    Resolve<IFirebase>().SetUserId(result.PlayFabId);
    Resolve<IFirebase>().SetCustomKey("Env", server.GetServerEnvName());

    Resolve<ILocalSettings>().SetAssetBundleRemoteUrl(contentHost);
    Log.Info("Remote Asset Bundle URL={}", contentHost);

    // Success does not hang on this command's outcome: the login succeeds whether or not the
    // server time has been corrected.
    RunCmd<GetServerTimeCmd>();
    Succeed();
}

// Marks the server state as logged out and logs the cause. The switch only chooses the wording and
// log level; no cause is retried here.
void LoginBaseCmd::HandleCustomError(const PlayFabError& error) {
    Log.Error("Login failed:{0}", error.ErrorName());
    Server().IsLoggedIn = false;

    switch (error.Error) {
    case PlayFabErrorCode::AccountNotFound:
        return Log.Warn("Account not found!");
    case PlayFabErrorCode::AccountBanned:
        return Log.Warn("Player account is banned!");
    case PlayFabErrorCode::InvalidAccount:
        return Log.Error("The account we try to login is invalid!");
    case PlayFabErrorCode::DAULimitExceeded:
        return Log.Error("Usage passes DAU limit!");
    case PlayFabErrorCode::AccountDeleted:
        return Log.Warn("Player account was just deleted!");
    default:
        return;
    }
}

void LoginWithAndroidDeviceCmd::Action() {
    // The shared part is built first and becomes the base of the request, so only the device's own
    // fields are left to fill in.
    LoginWithAndroidDeviceIDRequest request{MakeRequest()};
    request.AndroidDeviceId = Server().UniqueDeviceID;
    request.AndroidDevice = sdk::Device::Model;
    request.OS = sdk::Device::OperatingSystem;
    PlayFabClientAPI::LoginWithAndroidDeviceID(request, ResultHandler(), ErrorHandler());
}

void LoginWithIOsDeviceCmd::Action() {
    LoginWithIOSDeviceIDRequest request{MakeRequest()};
    request.DeviceId = Server().UniqueDeviceID;
    request.DeviceModel = sdk::Device::Model;
    request.OS = sdk::Device::OperatingSystem;
    PlayFabClientAPI::LoginWithIOSDeviceID(request, ResultHandler(), ErrorHandler());
}

void LoginWithFacebookCmd::Action() {
    PlayFabClientAPI::LoginWithFacebook({MakeRequest(), _accessToken}, ResultHandler(), ErrorHandler());
}

void LoginWithGoogleCmd::Action() {
    PlayFabClientAPI::LoginWithGoogleAccount({MakeRequest(), _serverAuthCode}, ResultHandler(), ErrorHandler());
}

} // namespace backline
