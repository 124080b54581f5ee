/*
 * Sends test purchases, ads and notifications through the real service interfaces, mostly with
 * fixed sample values. The notification operations share the plugin's time scale, which stays as
 * the last of them left it. The store operations check that the item is on offer before they start
 * a purchase, and `_inProgress` keeps a second purchase with virtual currency from starting while
 * one runs.
 */
#include "tools/debug/options/ServiceTests.h"

#include "backend/engagement/NotificationCmds.h"
#include "backend/shop/PurchaseCmd.h"
#include "backend/shop/StorePurchaseCmds.h"
#include "backend/telemetry/EventCmd.h"
#include "core/services/IFacebookPlugin.h"
#include "core/services/IFirebase.h"
#include "core/services/INotificationPlugin.h"
#include "model/contracts/ILocalSettings.h"
#include "model/rules/KnownIds.h"
#include "model/services/SingularPlugin.h"
#include "model/user/AppModel.h"
#include "model/user/Billing.h"
#include "model/user/Inventory.h"
#include "platform/base/Format.h"
#include "platform/base/ServiceContainer.h"
#include "platform/sdk/RewardedAds.h"
#include "screens/shop/OpenRewardViewModel.h"
#include "tools/debug/options/DebugLog.h"

namespace backline {
namespace {

constexpr char EnergyPackItemId[] = "energy_refill";

bool IsOnSale(std::string_view itemId) {
    return std::ranges::any_of(AppModel::ReadUser().Billing().Deals(),
                               [itemId](const PlayfabDeal& deal) { return deal.CatalogItem.ItemId == itemId; });
}

std::optional<CurrencyPrice> FirstPriceOf(const std::string& itemId) {
    // Held in a local because `item` points into its inventory and is read until the price has
    // been copied out.
    const auto user = AppModel::ReadUser();
    const CatalogItem* item = user.Inventory().CatalogItems().Find(itemId);
    if (!item || item->VirtualCurrencyPrices.empty())
        return std::nullopt;
    // An item priced in several currencies is bought with the first one in the container's order.
    const auto& [code, amount] = *item->VirtualCurrencyPrices.begin();
    return CurrencyPrice{code, amount};
}

} // namespace

void ServiceTests::CheckAdPlacementAvailability() const {
    const bool isReady = AppModel::ReadUser().Ads().IsAdPlacementReady(Placement);
    DebugLog.Info(Format("Rewarded video for placement '{0}' is enabled: {1}", Placement, isReady));
}

void ServiceTests::ValidateIronSource() {
    sdk::RewardedAds::Instance().ValidateIntegration();
}

void ServiceTests::ShowAd() {
    sdk::RewardedAds::Instance().Show("RhythmGameFail");
}

void ServiceTests::FirebasePurchase() {
    // A new id at each press makes every logged purchase a separate transaction.
    Resolve<IFirebase>().LogPurchase(NewGuid(), "CAD", 4.99);
}

void ServiceTests::LogPurchase() {
    Resolve<IFacebookPlugin>().LogPurchase("test_iap_01", 1.99, "USD");
    DebugLog.Info("Sent purchase log event with test IAP test_iap_01 and 1.99 USD.");
}

void ServiceTests::TrackIapPurchase() {
    Resolve<ISingularPlugin>().TrackIapPurchase(KnownIds::StarterPack);
}

void ServiceTests::ScheduleTestNotifications() {
    auto& notifications = Resolve<INotificationPlugin>();
    notifications.CancelAll();
    DebugLog.Info("Enable notification test mode to speed it up 360x.");
    // Set before the command, so that the new schedule is made with it. At 1/360 an hour shrinks
    // to 10 seconds and a day to 4 minutes, the span that the warning below names.
    notifications.ScaleScheduleTime(1.0f / 360);
    RunCmd<RescheduleNotificationsCmd>();
    DebugLog.Warn("Test notification scheduled. Please quit the game to within 4 minutes.");
}

void ServiceTests::SendTestNotificationAfter5Seconds() {
    auto& notifications = Resolve<INotificationPlugin>();
    // Undoes a scale left by `ScheduleTestNotifications`, which would otherwise shrink the 5
    // seconds as well. Notifications already scheduled are not cancelled.
    notifications.ScaleScheduleTime(1);
    notifications.ScheduleAfter(500, "test", "description", 5);
}

void ServiceTests::SetRegularNotifications() {
    auto& notifications = Resolve<INotificationPlugin>();
    // The shortened notifications are cancelled before the scale returns to 1 and the regular ones
    // are planned, or both sets would be pending.
    notifications.CancelAll();
    DebugLog.Info("Remove test notifications.");
    notifications.ScaleScheduleTime(1);
    RunCmd<RescheduleNotificationsCmd>();
    DebugLog.Info("Regular notification re-scheduled.");
}

void StoreTests::BuyStarterPack() {
    if (!IsOnSale(KnownIds::StarterPack))
        return Console::Write(LogLevel::Error, fmt::format("The store has no deal '{}'", KnownIds::StarterPack));
    RunCmd<StartPurchaseCmd>(KnownIds::StarterPack);
}

void StoreTests::BuyWithVirtualCurrency() {
    // The price is looked up before the guard is taken, so an item without one does not leave
    // `_inProgress` set.
    const auto price = FirstPriceOf(EnergyPackItemId);
    if (!price)
        return DebugLog.Warn("The catalogue has no virtual price for '{}'", EnergyPackItemId);
    // Sets the flag and tests its former value in one step: false lets this press through, and
    // true means that an earlier purchase has not finished.
    if (std::exchange(_inProgress, true))
        return;
    MakeCmd<PurchaseCmd>(EnergyPackItemId, false, *price, OpenRewardViewModel::ShowPurchaseSuccess)
        ->IfFinishing([this] {
            // Opens the guard again. `this` is still valid here when the button made the call,
            // since that object belongs to the process.
            _inProgress = false;
            DebugLog.Debug(Format("set _inProgress to {0}", _inProgress));
        })
        .Execute();
}

void StoreTests::UnlockStartPack() {
    // The energy is recorded before the notice goes out, so that listeners which recompute the
    // deals find the new amount.
    Resolve<ILocalSettings>().RememberSpentEnergy(1000);
    AppModel::WriteUser().Billing().NotifyAboutChanges(BillingMember::Deals, BillingMember::StoreFront);
}

} // namespace backline
