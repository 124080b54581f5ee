/*
 * Offers a rewarded video and has the backend pay for it. `Initialize` looks up the placement,
 * `Refresh` publishes whether the slot can be used, and `WatchAD` plays the video and, once it is
 * earned, runs the command whose result opens the reward form.
 */
#include "screens/shop/AdForDiamondViewModel.h"

#include "backend/shop/AdCmds.h"
#include "backend/shop/CatalogCmds.h"
#include "model/contracts/Navigation.h"
#include "model/user/AppModel.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "screens/shop/OpenRewardViewModel.h"

namespace backline {
namespace {

constexpr Logger Log{"AdForDiamondViewModel"};

void ShowGranted(const RewardAdActivityCmd& cmd) {
    if (cmd.GetRewardedCurrencies().empty())
        return;
    // The inventory is fetched again when the reward form closes, not when it opens.
    GrantedRewards granted{.Currencies = cmd.GetRewardedCurrencies(),
                           .OnRewardClose = [] { RunCmd<UpdateUserInventoryCmd>(); }};
    Resolve<IForms>().OpenWithPrevious(FormType::OpenRewardForm, std::move(granted));
}

} // namespace

BACKLINE_MEMBERS(AdForDiamondViewModel, AdAvailable, PackageName, WatchAD);

void AdForDiamondViewModel::WatchAD() const {
    const auto user = AppModel::ReadUser();
    // Asked again on the click, since readiness may have changed after the last refresh.
    if (!_placement || !user.Ads().RewardedVideoIsAvailable())
        return Log.Error("Oops, AD is currently not available");

    // Not guarded: the bank may replace this slot while the video plays, and the reward is earned all the same.
    user.Ads().ShowRewardedVideo(AdPlacement::AdForDiamonds, [placement = *_placement](AdsPlayStatus status) {
        Log.Info("WatchADResult:{}", EnumName(status));
        // No other status is paid. The ids come from the captured copy, so they do not depend on
        // this view model.
        if (status == AdsPlayStatus::Reward)
            MakeCmd<RewardAdActivityCmd>(placement.PlacementID, placement.RewardID)
                ->IfOk<RewardAdActivityCmd>(ShowGranted)
                .Execute();
    });
}

void AdForDiamondViewModel::SetShown(bool shown) {
    // The bank calls this on each fill, so only a real change asks for a refresh; as `_shown`
    // starts true, a first `SetShown(true)` does nothing.
    if (std::exchange(_shown, shown) != shown)
        MarkAsDirty();
}

void AdForDiamondViewModel::Initialize(const UserReadGuard& user) {
    _placement = user.Ads().GetPlacementDetails(AdPlacement::AdForDiamonds);
}

void AdForDiamondViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(user.Ads().ObserveProperties());
}

void AdForDiamondViewModel::Refresh(const UserReadGuard& user) {
    AdAvailable.Set(_shown && _placement && user.Ads().IsAdPlacementReady(AdPlacement::AdForDiamonds) ? 1 : 0);
}

} // namespace backline
