/*
 * Drives start-up from the first texts to the first scene. StartLoading undoes unfinished
 * tutorials and loads the built-in texts, DoLogin runs the login and the remaining steps as one
 * combined command, and SwitchToMainScene picks where to go. When the login finds no account, the
 * login popup opens instead of the error dialog, and its buttons lead back into DoLogin, two of
 * them by way of a sign-in. ShowLoading and ShowPlayerLoginPopup are switched along the way to
 * decide what the player sees.
 */
#include "screens/loading/LoadingViewModel.h"

#include "backend/account/AccountHelper.h"
#include "backend/account/ConsentCmds.h"
#include "backend/account/LoginCmds.h"
#include "backend/account/SignInCmds.h"
#include "backend/content/BundleCmds.h"
#include "backend/content/LocalizationCmds.h"
#include "backend/engagement/NotificationCmds.h"
#include "backend/engagement/TrackingCmds.h"
#include "backend/shop/AdCmds.h"
#include "backend/shop/CatalogCmds.h"
#include "backend/shop/StorePurchaseCmds.h"
#include "backend/telemetry/SessionEvents.h"
#include "concert/launch/LaunchCmds.h"
#include "core/services/IFacebookPlugin.h"
#include "core/services/IGooglePlayPlugin.h"
#include "model/client/GetInventoryCmd.h"
#include "model/commands/CombinedCmd.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/Messages.h"
#include "model/contracts/Navigation.h"
#include "model/contracts/Settings.h"
#include "model/loading/StartUpCmds.h"
#include "model/loading/StaticDataCmds.h"
#include "model/narrative/NarrativeTriggerHelper.h"
#include "model/tutorial/TutorialCmds.h"
#include "model/user/Account.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "model/user/Tutorial.h"
#include "platform/base/Log.h"
#include "platform/render/text/Fonts.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/Store.h"
#include "platform/sdk/backend/BackendError.h"
#include "ui/settings/SupportEmail.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"LoadingViewModel"};
constexpr double NewPlayerInventoryDelay = 10;

/// A step of a chain that is made only when the chain reaches it.
class DeferredCmd : public CmdBase {
public:
    explicit DeferredCmd(std::function<CmdPtr()> make) : _make(std::move(make)) {}

    // The factory runs at execution and not at construction, so it can use values that earlier
    // steps have written in the meantime.
    void Execute() override { FinishWith(_make()); }

private:
    std::function<CmdPtr()> _make;
};

// Reads what the plugin holds at the moment of the call. Methods other than these two, such as the
// device login, get an empty string.
std::string LoginParameter(LoginMethod method) {
    if (method == LoginMethod::GooglePlay)
        return Resolve<IGooglePlayPlugin>().GetServerAuthCode();
    if (method == LoginMethod::Facebook)
        return Resolve<IFacebookPlugin>().GetCurrentAccessToken();
    return {};
}

bool IsFlashbackDue() {
    const auto user = AppModel::ReadUser();
    // A disabled tutorial is never due, even if the flashback was not completed.
    return user.Tutorial().IsEnabled && !user.Tutorial().IsCompleted(TutorialName::Flashback);
}

void ShowError(const Exception& error) {
    // Its type goes along, so that a disk without room is named as such.
    const Exception shown(error.Type(), Localize("Loading-ErrorMessage") + "\n\n " +
                                            Localize("Loading-ErrorFormat", error.Message()));
    // A restart goes through the device login, whichever method had just failed.
    ErrorReceived::Send(ErrorType::GameEvent, shown, DialogButtons::Support | DialogButtons::Restart,
                        [](DialogButtons answer) {
                            if (answer == DialogButtons::Support)
                                SupportEmail::Send();
                            else // Dismissing it too, or nothing would be left but a bar that never moves.
                                RequestRestart::Send(LoginMethod::DeviceId);
                        });
}

} // namespace

BACKLINE_MEMBERS(LoadingViewModel, ShowLoading, LoadingProgress, BundleLoadingProgress, ShowBundleLoading,
                 ShowPlayerLoginPopup, IsAndroidPlatform, OnFacebookLoginButtonClicked, OnGooglePlayLoginButtonClicked,
                 OnPlayFabLoginButtonClicked);
BACKLINE_VIEW(LoadingView, SceneView<LoadingViewModel>);

void LoadingViewModel::OnFacebookLoginButtonClicked() {
    // Hidden before the sign-in starts. OnSignInFailed brings it back, at once after a cancel and
    // otherwise once the error dialog is answered.
    ShowPlayerLoginPopup.Set(false);
    LoginWithFacebook();
}

void LoadingViewModel::OnGooglePlayLoginButtonClicked() {
    ShowPlayerLoginPopup.Set(false);
    LoginWithGooglePlay();
}

void LoadingViewModel::OnPlayFabLoginButtonClicked() {
    // No sign-in comes first here, so a failure ends in OnStartUpFailed and not in OnSignInFailed.
    ShowPlayerLoginPopup.Set(false);
    LoginWithDeviceID();
}

void LoadingViewModel::Initialize(const UserReadGuard&) {
    StartLoading();
    IsAndroidPlatform.Set(Resolve<ISettings>().Platform() == DevicePlatform::Android);
}

void LoadingViewModel::StartLoading() {
    const LoginMethod method = CurrentState.LoginMethod;
    const auto texts = MakeCmd<LoadBuiltInLocalizationDataCmd>();
    texts->IfFinishing(Guard([this] {
        // The fonts and the store's titles follow the language that the texts are in.
        const std::string language = Resolve<ILocalSettings>().PreferredLanguage();
        Fonts::SetLanguage(sdk::Device::LanguageCode(language));
        sdk::Store::Instance().Language = language;
        ShowLoading.Set(true);
    }));
    // The login parameter is read while this command is being put together, before either step has
    // run, and is kept in the callback until the login needs it.
    MakeCmd<CombinedCmd>(std::vector<CmdPtr>{MakeCmd<UndoUnfinishedTutorialsCmd>(), texts})
        ->IfOk(Guard([this, method, param = LoginParameter(method)] { DoLogin(method, true, param); }))
        .IfError(Guard([method](const Exception& error) {
            Log.Error("{} Error during initialization: {}", EnumName(method), error.ToString());
            ShowError(error);
        }))
        .Execute();
}

void LoadingViewModel::DoLogin(LoginMethod choice, bool createNew, const std::string& param) {
    // The login popup may have been open before this, and OnStartUpFailed turns the loading
    // display off when it opens it.
    ShowLoading.Set(true);
    // The callbacks belong to the whole chain: LoadingProgress follows all of its steps, and an
    // error in a later step ends in OnStartUpFailed just as a failed login does.
    MakeCmd<CombinedCmd>(MakeStartUpChain(MakeCmd<PerformLoginCmd>(choice, createNew, param)))
        ->ProgressCallback(Guard([this](float progress) { LoadingProgress.Set(progress); }))
        .IfOk(Guard([this] {
            RunCmd<InitializeStoreCmd>();
            AppModel::InitializeDeviceSpecs();
            AccountHelper::ResetRatingsPromptFlag();
            SwitchToMainScene();
        }))
        .IfError(Guard([this](const Exception& error) { OnStartUpFailed(error); }))
        .Execute();
}

std::vector<CmdPtr> LoadingViewModel::MakeStartUpChain(CmdPtr login) {
    // This command and the agreement are made ahead of the list because their hooks have to be
    // attached first; in the list they are plain CmdPtr entries.
    const auto bundles = MakeCmd<PreloadEssentialBundles>();
    bundles->BundleProgressCallback(Guard([this](float progress) { BundleLoadingProgress.Set(progress); }),
                                    Guard([this](bool downloading) { ShowBundleLoading.Set(downloading); }));
    // The agreement stands alone on the screen.
    const auto agreement = MakeCmd<ShowLicenseAgreementCmd>();
    agreement->IfStarting(Guard([this] { ShowLoading.Set(false); })).IfFinishing(Guard([this] {
        ShowLoading.Set(true);
    }));
    // The prompt writes the player's answer here, and the two deferred tracking commands read it.
    // Reading it while the list is being built would give the initial true, whatever the answer.
    // After a refusal both commands get false; if the prompt never calls back, both get true. The
    // flag is shared because the steps run after this function's own variables are gone.
    const auto tracking = std::make_shared<bool>(true);

    return {
        std::move(login),
        MakeCmd<LoadStaticDataCombinedCmd>(),
        bundles,
        MakeCmd<AudioInitializeCmd>(),
        MakeCmd<LoadLocalizationDataFromBundleCmd>(),
        MakeCmd<InjectTempLocalizationCmd>(),
        MakeCmd<ShowIosAttPromptCmd>([tracking](bool allowed) { *tracking = allowed; }),
        agreement,
        MakeCmd<GetAndProcessCatalogItemsCmd>(),
        MakeCmd<GetStoreFrontCmd>(),
        MakeCmd<GetAdPlacementDetailsCmd>(AdPlacement::AdForDiamonds),
        MakeCmd<LoadTreeCountCmd>(),
        MakeCmd<RescheduleNotificationsCmd>(),
        MakeCmd<DeferredCmd>([tracking] { return MakeCmd<EnableFirebaseTrackingCmd>(*tracking); }),
        MakeCmd<DeferredCmd>([tracking] { return MakeCmd<EnableFacebookTrackingCmd>(*tracking); }),
        MakeCmd<SetCrashReportCmd>(),
        MakeCmd<UpdateSagaMapSeenStatusCmd>(),
    };
}

void LoadingViewModel::OnStartUpFailed(const Exception& error) {
    // The error code is parsed from the message text. The two account codes let the player choose
    // another way to log in, while other errors are logged and shown in the dialog.
    const auto code = ParseEnum<PlayFabErrorCode>(error.Message());
    if (code == PlayFabErrorCode::AccountNotFound || code == PlayFabErrorCode::AccountDeleted) {
        ShowPlayerLoginPopup.Set(true);
        ShowLoading.Set(false);
    } else {
        Log.Error("Error during login: {}", error.ToString());
        ShowError(error);
    }
}

void LoadingViewModel::SwitchToMainScene() {
    RunCmd<DownloadExtendedBundlesCmd>();
    {
        // The block ends the read guard before the scene changes, and before IsFlashbackDue takes
        // a guard of its own.
        const auto user = AppModel::ReadUser();
        RunCmd<SendSessionStartEnergyAmountCmd>(user.Inventory().CurrentEnergyAmount());
        RunCmd<SendSessionStartDailyChestEventCmd>(
            std::chrono::seconds(user.Inventory().GetDailyChestRemainingTimeInSeconds()));
        // It outlives this screen on purpose: the backend may still be granting a new player's things.
        if (user.Account().IsNewPlayer)
            Scheduler::Timer(NewPlayerInventoryDelay, RunCmd<GetInventoryCmd>).Detach();
    }

    auto& sceneFlow = Resolve<ISceneFlow>();
    // A requested destination comes first, then a due flashback, then the hub. With a destination
    // set, the flashback is not even checked.
    if (const auto& destination = CurrentState.Destination)
        return sceneFlow.TransitTo(destination->Scene, destination->State);
    // A flashback that fails to load ends in the error dialog, with no fallback to the hub.
    if (IsFlashbackDue())
        return MakeCmd<LoadFlashbackCmd>()->IfError(Guard(ShowError)).Execute();
    // Reached only on the way to the hub, as both other routes have returned by now.
    NarrativeTriggerHelper::ValidateCompletedPerformances();
    sceneFlow.TransitTo(GameScene::Hub);
}

void LoadingViewModel::LoginWithFacebook() {
    // The typed IfOk hands over the finished command, whose token becomes the login parameter. An
    // error here comes before the start-up chain has begun, so it has its own handler.
    MakeCmd<AuthenticateByFacebookCmd>()
        ->IfOk<AuthenticateByFacebookCmd>(
            Guard([this](AuthenticateByFacebookCmd& cmd) { DoLogin(LoginMethod::Facebook, true, cmd.AccessToken); }))
        .IfError(Guard([this](const Exception& error) { OnSignInFailed("LoginWithFacebook", error); }))
        .Execute();
}

void LoadingViewModel::LoginWithGooglePlay() {
    MakeCmd<AuthenticateByGooglePlayCmd>()
        ->IfOk<AuthenticateByGooglePlayCmd>(Guard(
            [this](AuthenticateByGooglePlayCmd& cmd) { DoLogin(LoginMethod::GooglePlay, true, cmd.ServerAuthCode); }))
        .IfError(Guard([this](const Exception& error) { OnSignInFailed("LoginWithGooglePlay", error); }))
        .Execute();
}

void LoadingViewModel::OnSignInFailed(std::string_view operation, const Exception& error) {
    // Cancelling is the player's choice and not an error, so the popup returns without a dialog or
    // a log entry.
    if (SignInCancelledException::Is(error) || GooglePlayAuthenticateCancelException::Is(error))
        return ShowPlayerLoginPopup.Set(true);
    // A network failure in either service changes only the text of the dialog; it is logged like
    // the rest.
    const bool offline =
        FacebookLoginNetworkIssueException::Is(error) || GooglePlayAuthenticateNetworkIssueException::Is(error);
    ShowLoginErrorPopup(Localize(offline ? "LoginPopup-error-content-InternetIssue" : "LoginPopup-error-content"));
    Log.Error("{}: Error during login: {}", operation, error.ToString());
}

void LoadingViewModel::ShowLoginErrorPopup(const std::string& loginError) {
    // The callback ignores which button was pressed, so the login popup returns after any answer
    // and the player can try again or pick another method.
    Resolve<IDialog>().Show(Localize("LoginPopup-error-title"), loginError, DialogButtons::OK,
                            Guard([this](DialogButtons) { ShowPlayerLoginPopup.Set(true); }));
}

} // namespace backline
