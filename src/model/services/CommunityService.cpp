/*
 * Ties the community forum to the player's account. The first change of the login state triggers
 * the forum login, whose answer opens the way for launching the forum. Meanwhile the forum
 * manager's callbacks write its activity, visibility and login result into the player's data as
 * flags.
 */
#include "model/services/CommunityService.h"

#include "model/user/Account.h"
#include "model/user/AppModel.h"
#include "model/user/Community.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace backline {
namespace {

constexpr Logger Log{"CommunityService"};

// The member pointer lets one function serve the different flags. Observers are notified after the
// assignment, so they read the new value.
void SaveFlag(bool CommunityReadWrapper::*flag, bool value) {
    const auto user = AppModel::WriteUser();
    user.Community().*flag = value;
    user.Community().NotifyAboutChanges();
}

} // namespace

CommunityService::~CommunityService() {
    Log.Info("Release resource of CommunityService!");
}

void CommunityService::Subscribe(ServiceContainer&) {
    Log.Info("Subscribe login status change to capture login event");
    const auto changes = AppModel::ReadUser().Account().ObserveProperties(AccountMember::IsLoggedIn);
    _firstAccountChange = changes.Subscribe([this](Unit) {
        // Disposed of before the change is handled, so later account changes do not start another
        // forum login.
        _firstAccountChange.Dispose();
        OnAccountChanged();
    });
}

void CommunityService::Initialize() {
    Log.Info("Start initializing...");
    // The handlers are set before StartInitialize, so a notification that arrives during start-up
    // already finds them.
    _manager.OnActivityStatusChanged = [](bool changed) {
        Log.Info("Receive notification about community activity since last login.");
        SaveFlag(&CommunityReadWrapper::IsNewActivityInCommunity, changed);
    };
    _manager.OnMuteGameSoundEvent = [](bool) { Log.Info("Receive notification of control game audio"); };
    _manager.OnForumVisibilityChnaged = [](bool shown) {
        Log.Info("Receive notification of community UI show/hide");
        SaveFlag(&CommunityReadWrapper::IsInCommunity, shown);
    };
    _manager.StartInitialize([](bool) { Log.Info("Initializing success! Community is ready to use!"); });
}

void CommunityService::LaunchCommunity() {
    Log.Info("Launch community!");
    if (_isReady)
        _manager.LaunchCommunity();
}

void CommunityService::OnAccountChanged() {
    const bool isLoggedIn = AppModel::ReadUser().Account().IsLoggedIn;
    const std::string userId = AppModel::ReadUser().Account().UserId;
    Log.Info("Receive user account value changed:logged in?{0},userID={1}", FormatValue(isLoggedIn), userId);
    if (!isLoggedIn)
        return;

    Log.Info("Login community with player's game ID:{}", userId);
    // The answer arrives through a callback that uses this object, hence the guard by _lifetime, a
    // member that ends with the service.
    _manager.LoginCommunity(userId, _lifetime.Guard([this](bool success) { OnLoginResult(success); }));
}

void CommunityService::OnLoginResult(bool success) {
    Log.Info("CommunityLoginResult: Community login result:{}", FormatValue(success));
    // Set whatever the answer is: a failed login also enables launching, and only the saved flag
    // tells the two apart.
    _isReady = true;
    SaveFlag(&CommunityReadWrapper::IsCommunityLoggedIn, success);
}

} // namespace backline
