#pragma once

#include "model/user/Ads.h"

namespace backline {

/// Calls the advertisement, analytics and notification services as the game would.
struct ServiceTests {
    AdPlacement Placement = AdPlacement::RhythmGameFail;

    void CheckAdPlacementAvailability() const;
    static void ValidateIronSource();
    /// Always the fail screen's placement, whatever the option holds.
    static void ShowAd();
    static void FirebasePurchase();
    static void LogPurchase();
    static void TrackIapPurchase();
    /// A day then passes in four minutes.
    static void ScheduleTestNotifications();
    static void SendTestNotificationAfter5Seconds();
    static void SetRegularNotifications();
};

/// Buys one thing with money and one with gems. It must outlive its purchases.
struct StoreTests {
    /// A purchase with gems has not finished.
    bool _inProgress = false;

    static void BuyStarterPack();
    void BuyWithVirtualCurrency();
    static void UnlockStartPack();
};

} // namespace backline
