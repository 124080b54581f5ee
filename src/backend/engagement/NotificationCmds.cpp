/*
 * Schedules the game's notifications on the device through the notification plugin. Both commands
 * ask CheckPermission first and then go through ScheduleNotification, which cancels the pending
 * notification of that id before it sets a new one. Titles and texts are looked up when a
 * notification is scheduled, so a pending one keeps the language of that moment.
 */
#include "backend/engagement/NotificationCmds.h"

#include "core/localization/ILocalizer.h"
#include "core/services/INotificationPlugin.h"
#include "model/contracts/Settings.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"

namespace backline {
namespace {

constexpr Logger Log{"NotificationCmds"};

struct Notification {
    NotificationID Id;
    std::string_view TitleKey;
    std::string_view TextKey;
    /// Only for the reminders.
    std::optional<std::chrono::days> After;
};

// ScheduleNotification counts on finding a row for the id it is given, so a new NotificationID
// needs a row here. Rows without a period are passed over by RescheduleNotificationsCmd.
constexpr Notification Notifications[] = {
    {NotificationID::Reminder1D, "PN_Retention_24h_Title", "PN_Retention_24h", std::chrono::days(1)},
    {NotificationID::Reminder2D, "PN_Retention_48h_Title", "PN_Retention_48h", std::chrono::days(2)},
    {NotificationID::Reminder3D, "PN_Retention_72h_Title", "PN_Retention_72h", std::chrono::days(3)},
    {NotificationID::Reminder1W, "PN_Retention_7d_Title", "PN_Retention_7d", std::chrono::days(7)},
    {NotificationID::Reminder2W, "PN_Retention_14d_Title", "PN_Retention_14d", std::chrono::days(14)},
    {NotificationID::EnergyIsFull, "PN_Energy_Full_Recharge_Title", "PN_Energy_Full_Recharge"},
    {NotificationID::DailyChestReady, "PN_Daily_Chest_Ready_Title", "PN_Daily_Chest_Ready"},
};

bool CheckPermission() {
    if (Resolve<ISettings>().Platform() == DevicePlatform::None)
        return false;

    const auto* plugin = TryResolve<INotificationPlugin>();
    Log.Info("Current status: {}", plugin ? EnumName(plugin->NotificationPermission()) : "");
    // A missing plugin and a permission that the player has not decided on yet both count as not
    // allowed.
    const bool isAllowed = plugin && plugin->NotificationPermission() == NotificationPermissionStatus::Allow;
    if (!isAllowed)
        Log.Info("Notification permission is either disallowed or not determined yet!");
    return isAllowed;
}

} // namespace

void ScheduleNotification(NotificationID id, int seconds) {
    auto* plugin = TryResolve<INotificationPlugin>();
    if (!plugin)
        return;
    // Cancelling comes before the check of the seconds, so that a call with 0 withdraws a pending
    // notification. The other way round, it would stay.
    plugin->Cancel(static_cast<int>(id));
    if (seconds <= 0)
        return;

    const Notification& notification = *std::ranges::find(Notifications, id, &Notification::Id);
    const auto& texts = Resolve<ILocalizer>();
    plugin->ScheduleAfter(static_cast<int>(id), texts.Get(notification.TitleKey), texts.Get(notification.TextKey),
                          seconds);
}

void RescheduleNotificationsCmd::Execute() {
    if (CheckPermission()) {
        Log.Info("scehdule new reminder notifications!");
        for (const Notification& notification : Notifications) {
            // The period counts from now: one day becomes 86,400 seconds and the longest, 14 days,
            // 1,209,600, which an int holds easily.
            if (notification.After)
                ScheduleNotification(notification.Id,
                                     static_cast<int>(std::chrono::seconds(*notification.After).count()));
        }
    }
    Succeed();
}

SetDailyChestNotificationCmd::SetDailyChestNotificationCmd() : SetDailyChestNotificationCmd(AppModel::ReadUser()) {}

// The remaining time is taken when the command is built, not when it runs, so build it after the
// chest's time has been saved.
SetDailyChestNotificationCmd::SetDailyChestNotificationCmd(const UserReadGuard& user)
    : _secondsToChest(user.Inventory().GetDailyChestRemainingTimeInSeconds()) {}

void SetDailyChestNotificationCmd::Execute() {
    // A chest that is already due, say at -30 seconds, is raised to 0, which cancels the old
    // notification and sets none.
    if (CheckPermission())
        ScheduleNotification(NotificationID::DailyChestReady,
                             static_cast<int>(std::max<std::int64_t>(_secondsToChest, 0)));
    Succeed();
}

} // namespace backline
