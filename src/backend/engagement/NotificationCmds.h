#pragma once

#include "model/commands/CmdBase.h"

namespace backline {

class UserReadGuard;

enum class NotificationID {
    Reminder1D = 1,
    Reminder2D,
    Reminder3D,
    Reminder1W,
    Reminder2W,
    EnergyIsFull,
    DailyChestReady
};

/// Replaces the notification with one that comes after so many seconds, in the current language; with none, when they
/// are not above 0. Without a notification service it does nothing.
void ScheduleNotification(NotificationID id, int seconds);

// These two act only where the player allows notifications, and succeed either way.

/// Puts off the reminders to come back.
class RescheduleNotificationsCmd : public CmdBase {
public:
    void Execute() override;
};

class SetDailyChestNotificationCmd : public CmdBase {
public:
    SetDailyChestNotificationCmd();
    explicit SetDailyChestNotificationCmd(const UserReadGuard& user);

    void Execute() override;

private:
    std::int64_t _secondsToChest;
};

} // namespace backline
