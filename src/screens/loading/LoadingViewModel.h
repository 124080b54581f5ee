#pragma once

#include "model/commands/CmdBase.h"
#include "ui/navigation/SceneStates.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// Logs in and runs the start-up chain, then moves on to the hub or, on a first run, to the flashback concert.
class LoadingViewModel : public ViewModelWithState<LoadingState> {
    BACKLINE_TYPE(ViewModelBase);

public:
    BoolProperty ShowLoading;
    FloatProperty LoadingProgress;
    FloatProperty BundleLoadingProgress;
    BoolProperty ShowBundleLoading;
    BoolProperty ShowPlayerLoginPopup;
    BoolProperty IsAndroidPlatform;

    void OnFacebookLoginButtonClicked();
    void OnGooglePlayLoginButtonClicked();
    void OnPlayFabLoginButtonClicked();

protected:
    void Initialize(const UserReadGuard&) override;

private:
    void StartLoading();
    void DoLogin(LoginMethod choice, bool createNew, const std::string& param);
    std::vector<CmdPtr> MakeStartUpChain(CmdPtr login);
    void OnStartUpFailed(const Exception& error);
    void SwitchToMainScene();

    void LoginWithFacebook();
    void LoginWithGooglePlay();
    void LoginWithDeviceID() { DoLogin(LoginMethod::DeviceId, true, {}); }
    void OnSignInFailed(std::string_view operation, const Exception& error);
    void ShowLoginErrorPopup(const std::string& loginError);
};

} // namespace backline
