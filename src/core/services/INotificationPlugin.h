#pragma once

#include "platform/base/Enum.h"

#include <functional>
#include <string>

namespace backline {

enum class NotificationPermissionStatus { NotDetermined = 1, Allow, Disallow };
BACKLINE_ENUM(NotificationPermissionStatus, NotDetermined, Allow, Disallow)

/// Local notifications, scheduled after a delay.
class INotificationPlugin {
public:
    virtual ~INotificationPlugin() = default;

    virtual void Init(std::function<void(bool)> done) = 0;
    virtual void ScheduleAfter(int id, const std::string& title, const std::string& content, int seconds) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Multiplies every later delay, in this run and the next, so that a tester need not wait for days.
    virtual void ScaleScheduleTime(float scale) = 0;
    virtual bool NotificationEnabled() const = 0;
    virtual NotificationPermissionStatus NotificationPermission() const = 0;
};

} // namespace backline
