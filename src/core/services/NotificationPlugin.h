/*
 * Declares the notification service, whose only state of its own is the delay scale; schedules and
 * permission live in the SDK.
 */
#pragma once

#include "core/services/INotificationPlugin.h"

namespace backline {

class NotificationPlugin final : public INotificationPlugin {
public:
    void Init(std::function<void(bool)> done) override;
    void ScheduleAfter(int id, const std::string& title, const std::string& content, int seconds) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void ScaleScheduleTime(float scale) override;
    bool NotificationEnabled() const override;
    NotificationPermissionStatus NotificationPermission() const override;

private:
    // Neutral until Init loads the stored scale, so delays scheduled earlier are not scaled.
    float _timeScale = 1;
};

} // namespace backline
