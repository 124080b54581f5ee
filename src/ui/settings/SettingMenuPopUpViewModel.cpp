/*
 * Runs the settings popup: it turns slider positions into volumes and links or unlinks Facebook
 * and Google Play. Initialize loads the stored volumes and captions; while the popup is enabled, a
 * timer compares the sliders with the last known values and passes changes on to Volumes. Both
 * account buttons go through ToggleLink, which reads what differs between them from a
 * SocialAccount and leads to Link, or to Unlink after a warning. One flag, _loggingInProgress,
 * covers both accounts, so every path that ends an attempt has to clear it.
 */
#include "ui/settings/SettingMenuPopUpViewModel.h"

#include "backend/account/LinkCmds.h"
#include "core/services/IFacebookPlugin.h"
#include "core/services/IGooglePlayPlugin.h"
#include "core/services/SignInExceptions.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/Messages.h"
#include "model/contracts/Navigation.h"
#include "model/contracts/Settings.h"
#include "model/services/ServerService.h"
#include "model/user/Account.h"
#include "model/user/AppModel.h"
#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/sdk/backend/BackendError.h"
#include "ui/audio/Volumes.h"
#include "ui/settings/SupportEmail.h"
#include "ui/views/View.h"

namespace backline {

/// What differs between linking Facebook and linking Google Play.
struct SocialAccount {
    LoginMethod Method;
    // Pointers to members let the same code read either account's flag and set either button's
    // caption.
    bool AccountReadWrapper::*Linked;
    StringProperty SettingMenuPopUpViewModel::*Caption;
    std::string_view LinkKey;
    std::string_view UnlinkKey;
    // The warning shown when the account is already claimed and a restart is offered.
    std::string_view SwitchKey;
    // Plain function pointers, so the lambdas that fill them must not capture anything.
    CmdPtr (*MakeLink)();
    CmdPtr (*MakeUnlink)();
    void (*Logout)();
};

namespace {

// A dragged slider is heard at most about half a second late.
constexpr double VolumePollSeconds = 0.5;
constexpr double CopiedNoticeSeconds = 2;

constexpr SocialAccount Facebook{
    LoginMethod::Facebook,
    &AccountReadWrapper::FacebookLinked,
    &SettingMenuPopUpViewModel::FaceBookLoginOut,
    "Popup-PlayerLogin-Button-FaceBookLogin",
    "Popup-SettingMenu-FaceBookLogOut",
    "Popup_FacebookRestart",
    []() -> CmdPtr { return MakeCmd<LinkWithFacebookCmd>(false); },
    []() -> CmdPtr { return MakeCmd<UnlinkFacebookCmd>(); },
    [] { Resolve<IFacebookPlugin>().Logout(); },
};

constexpr SocialAccount GooglePlay{
    LoginMethod::GooglePlay,
    &AccountReadWrapper::GoogleLinked,
    &SettingMenuPopUpViewModel::GooglePlayLoginOut,
    "Popup-PlayerLogin-Button-GooglePlayLogin",
    "Popup-SettingMenu-GoogleplayLogOut",
    "Popup_GooglePlayRestart",
    []() -> CmdPtr { return MakeCmd<LinkWithGoogleCmd>(false); },
    []() -> CmdPtr { return MakeCmd<UnlinkGooglePlayCmd>(); },
    [] { Resolve<IGooglePlayPlugin>().Logout(); },
};

// Reads the user model afresh, so after a refresh it gives the new status.
bool IsLinked(const SocialAccount& account) {
    return AppModel::ReadUser().Account().*account.Linked;
}

void ShowError(std::string_view textKey) {
    Resolve<IDialog>().Show(Localize("PU_Error_Title"), Localize(textKey), DialogButtons::OK);
}

// Cancel is always offered next to goOn, so the callback has to handle an answer other than goOn.
void Warn(std::string_view textKey, DialogButtons goOn, DialogCallback answered) {
    Resolve<IDialog>().Show(Localize("Popup_LogoutWarning_title"), Localize(textKey), DialogButtons::Cancel | goOn,
                            std::move(answered));
}

} // namespace

BACKLINE_MEMBERS(SettingMenuPopUpViewModel, PlayerID, MusicProgress, SFXProgress, IsMusicEnabled, IsAudioEnabled,
                 IsAndroidPlatform, FaceBookLoginOut, GooglePlayLoginOut, OnPlayerIDCopyButtonClicked,
                 OnPrivacyPolicyButtonClicked, OnTermsOfUseButtonClicked, OnLegalButtonClicked, OnLanguageButtonClicked,
                 OnSupportButtonClicked, OnRatingButtonClicked, OnFacebookButtonClicked, OnGooglePlayButtonClicked);
BACKLINE_VIEW(SettingMenuPopupView, View<SettingMenuPopUpViewModel>);

void SettingMenuPopUpViewModel::OnPlayerIDCopyButtonClicked() {
    const std::string playerId = Resolve<IServerService>().GetPlayerID();
    Clipboard::SetText(playerId);
    PlayerID.SetLocalized("Popup-SettingMenu-Copied");
    // The id is captured by value because the timer runs after this method has returned. For two
    // seconds the notice stands in the id's place.
    _copiedNotice = Scheduler::Timer(CopiedNoticeSeconds, [this, playerId] { PlayerID.Set(playerId); });
}

void SettingMenuPopUpViewModel::OnSupportButtonClicked() const {
    SupportEmail::Send();
}

void SettingMenuPopUpViewModel::OnRatingButtonClicked() {
    GoBack();
    Open(PopupType::RatingsPromptPopup);
}

void SettingMenuPopUpViewModel::OnFacebookButtonClicked() {
    ToggleLink(Facebook);
}

void SettingMenuPopUpViewModel::OnGooglePlayButtonClicked() {
    ToggleLink(GooglePlay);
}

void SettingMenuPopUpViewModel::Initialize(const UserReadGuard& user) {
    const auto& settings = Resolve<ILocalSettings>();
    PlayerID.Set(Resolve<IServerService>().GetPlayerID());
    // The stored values are set together with the sliders, so the ApplyVolumes below sees no
    // movement: a stored 70 gives a slider at 70. That call then only sets the two enabled flags.
    _musicValue = settings.MusicVolumeValue();
    _sfxValue = settings.SfxVolumeValue();
    MusicProgress.Set(static_cast<float>(*_musicValue));
    SFXProgress.Set(static_cast<float>(*_sfxValue));
    ApplyVolumes();
    IsAndroidPlatform.Set(Resolve<ISettings>().Platform() == DevicePlatform::Android);

    RunCmd<RefreshAccountLinkingStatusCmd>();
    for (const SocialAccount* account : {&Facebook, &GooglePlay})
        ShowCaption(*account, user.Account().*account->Linked);
}

void SettingMenuPopUpViewModel::OnEnable() {
    _whileEnabled += Scheduler::Interval(VolumePollSeconds, [this] { ApplyVolumes(); });
    // A sign-in that the player walks away from may never answer.
    _whileEnabled += Application::PauseChanged().Subscribe([this](bool) { _loggingInProgress = false; });
}

void SettingMenuPopUpViewModel::OnDisable() {
    _whileEnabled.Clear();
    // Catches a slider moved since the last poll, which the stopped timer would miss.
    ApplyVolumes();
}

void SettingMenuPopUpViewModel::Open(PopupType popup) {
    Resolve<IPopups>().Open(popup);
}

void SettingMenuPopUpViewModel::ApplyVolumes() {
    // Compares whole numbers and remembers the new one: from 70.2 to 70.9 is no move, from 70.9 to
    // 71 is one. While nothing is stored it answers false and leaves the value empty, so sliders
    // not yet loaded cannot overwrite the saved volumes.
    const auto hasMoved = [](std::optional<int>& stored, const FloatProperty& slider) {
        const int value = static_cast<int>(slider.Value());
        return stored && std::exchange(stored, value) != value;
    };
    if (hasMoved(_musicValue, MusicProgress))
        Volumes::SetMusic(MusicProgress.Value());
    if (hasMoved(_sfxValue, SFXProgress))
        Volumes::SetEffects(SFXProgress.Value());
    IsMusicEnabled.Set(Volumes::IsAudible(MusicProgress.Value()));
    IsAudioEnabled.Set(Volumes::IsAudible(SFXProgress.Value()));
}

void SettingMenuPopUpViewModel::ShowCaption(const SocialAccount& account, bool linked) {
    (this->*account.Caption).SetLocalized(linked ? account.UnlinkKey : account.LinkKey);
}

// The exchange sets the flag and tells whether it was already set, so a second click on either
// account's button is dropped while an attempt runs.
void SettingMenuPopUpViewModel::ToggleLink(const SocialAccount& account) {
    if (std::exchange(_loggingInProgress, true))
        return;
    if (!IsLinked(account))
        return Link(account);
    // The account may be captured by reference because Facebook and GooglePlay are constants that
    // live as long as the program.
    Warn("Popup_LogoutWarning_Content", DialogButtons::Confirm, Guard([this, &account](DialogButtons answer) {
             if (answer == DialogButtons::Confirm)
                 Unlink(account);
             else
                 _loggingInProgress = false;
         }));
}

// Success changes the caption at once, without waiting for the status refresh. The flag is cleared
// on finishing, so failures free the buttons too.
void SettingMenuPopUpViewModel::Link(const SocialAccount& account) {
    account.MakeLink()
        ->IfOk(Guard([this, &account] { ShowCaption(account, true); }))
        .IfError(Guard([this, &account](const Exception& error) { OnLinkFailed(account, error); }))
        .IfFinishing(RunCmd<RefreshAccountLinkingStatusCmd>)
        .IfFinishing(Guard([this] { _loggingInProgress = false; }))
        .Execute();
}

// The plugin is logged out only once the unlinking has succeeded. The status is then refreshed
// either way, and the buttons stay blocked until that has finished.
void SettingMenuPopUpViewModel::Unlink(const SocialAccount& account) {
    // Asks the refreshed model instead of assuming success, so after a failed unlinking the
    // caption still offers to unlink.
    const auto showTrueCaption = Guard([this, &account] {
        ShowCaption(account, IsLinked(account));
        _loggingInProgress = false;
    });
    account.MakeUnlink()
        ->IfOk(account.Logout)
        .IfError([](const Exception&) { ShowError("Popups_Logout_error_Content"); })
        .IfFinishing(
            [showTrueCaption] { MakeCmd<RefreshAccountLinkingStatusCmd>()->IfFinishing(showTrueCaption).Execute(); })
        .Execute();
}

// The error's message is read as the name of a backend error code. An account claimed elsewhere
// leads to the offer to restart with that login method, and network trouble has its own text. The
// general error appears only for a message that is no known code and no cancelled Google Play
// sign-in; other cases show no dialog here.
void SettingMenuPopUpViewModel::OnLinkFailed(const SocialAccount& account, const Exception& error) {
    const auto code = ParseEnum<PlayFabErrorCode>(error.Message());
    if (code == PlayFabErrorCode::LinkedAccountAlreadyClaimed) {
        Warn(account.SwitchKey, DialogButtons::Restart, [&account](DialogButtons answer) {
            if (answer == DialogButtons::Restart)
                RequestRestart::Send(account.Method);
        });
    } else if (FacebookLoginNetworkIssueException::Is(error) ||
               GooglePlayAuthenticateNetworkIssueException::Is(error)) {
        ShowError("LoginPopup-error-content-InternetIssue");
    } else if (!code && !GooglePlayAuthenticateCancelException::Is(error)) {
        ShowError("Popups_Login_error_Content");
    }
}

} // namespace backline
