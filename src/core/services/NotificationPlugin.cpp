/*
 * Schedules local notifications through the SDK, with each delay multiplied by a scale that is
 * also stored in the preferences. Init loads that scale, ScheduleAfter applies it and then reads
 * it again, and ScaleScheduleTime changes both the copy in memory and the stored one.
 */
#include "core/services/NotificationPlugin.h"

#include "core/helpers/Extensions.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/sdk/Notifications.h"
#include "platform/sdk/Preferences.h"

namespace backline {
namespace {

constexpr char TimeScaleKey[] = "Plugin.Notification.TimeScale";

float StoredTimeScale() {
    // Without a stored number that can be parsed the scale is 1, which leaves delays as they are.
    return ParseNumber<float>(sdk::Preferences::Instance().Get(TimeScaleKey).value_or("")).value_or(1);
}

} // namespace

void NotificationPlugin::Init(std::function<void(bool)> done) {
    const bool initialized = sdk::Notifications::Instance().Initialize();
    _timeScale = StoredTimeScale();
    SafeInvoke(done, initialized);
}

void NotificationPlugin::ScheduleAfter(int id, const std::string& title, const std::string& content, int seconds) {
    // Truncating first drops the fraction, so the rounding only converts the type: 5 seconds at a
    // scale of 0.5 give 2.5 and then 2.
    const std::chrono::seconds delay(RoundToInt(std::trunc(static_cast<float>(seconds) * _timeScale)));
    const auto due = Clock::UtcNow() + delay;
    // Read after the delay was computed, so a scale stored by other code takes effect from the
    // next call, not this one.
    _timeScale = StoredTimeScale();
    Console::Write(LogLevel::Info, Format("Planning notification with id '{0}' at '{1:HH:mm:ss}.", id, due.ToLocal()));
    sdk::Notifications::Instance().Schedule({id, title, content, due});
}

void NotificationPlugin::Cancel(int id) {
    sdk::Notifications::Instance().Cancel(id);
}

void NotificationPlugin::CancelAll() {
    Console::Write(LogLevel::Info, "Remove all previous scheduled reminder notifications.");
    sdk::Notifications::Instance().CancelAll();
}

void NotificationPlugin::ScaleScheduleTime(float scale) {
    _timeScale = scale;
    sdk::Preferences::Instance().Set(TimeScaleKey, fmt::to_string(scale));
    // Saved at once so that the scale is still there in the next run.
    sdk::Preferences::Instance().Save();
}

bool NotificationPlugin::NotificationEnabled() const {
    return sdk::Notifications::Instance().Allowed;
}

NotificationPermissionStatus NotificationPlugin::NotificationPermission() const {
    // The SDK's flag has two states, so NotDetermined is never returned here.
    return NotificationEnabled() ? NotificationPermissionStatus::Allow : NotificationPermissionStatus::Disallow;
}

} // namespace backline
