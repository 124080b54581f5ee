#pragma once

#include "model/contracts/Screens.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

struct SocialAccount;

/// Volumes, linked accounts, the player's id, and the ways to the language list, the legal texts and support.
class SettingMenuPopUpViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty PlayerID;
    /// From 0 to 100.
    FloatProperty MusicProgress;
    FloatProperty SFXProgress;
    BoolProperty IsMusicEnabled;
    BoolProperty IsAudioEnabled;
    BoolProperty IsAndroidPlatform;
    StringProperty FaceBookLoginOut;
    StringProperty GooglePlayLoginOut;

    void OnPlayerIDCopyButtonClicked();
    void OnPrivacyPolicyButtonClicked() const { Open(PopupType::PrivacyPolicyPopup); }
    void OnTermsOfUseButtonClicked() const { Open(PopupType::TermsOfUsePopup); }
    void OnLegalButtonClicked() const { Open(PopupType::LegalPopup); }
    void OnLanguageButtonClicked() const { Open(PopupType::LanguagesPopup); }
    void OnSupportButtonClicked() const;
    void OnRatingButtonClicked();
    void OnFacebookButtonClicked();
    void OnGooglePlayButtonClicked();

protected:
    void Initialize(const UserReadGuard& user) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Open(PopupType popup);

    void ApplyVolumes();
    void ShowCaption(const SocialAccount& account, bool linked);
    void ToggleLink(const SocialAccount& account);
    void Link(const SocialAccount& account);
    void Unlink(const SocialAccount& account);
    void OnLinkFailed(const SocialAccount& account, const Exception& error);

    Lifetime _whileEnabled;
    Subscription _copiedNotice;
    /// As last stored; nothing until the sliders have been given the stored volumes.
    std::optional<int> _musicValue;
    std::optional<int> _sfxValue;
    bool _loggingInProgress = false;
};

} // namespace backline
