/*
 * Keeps scheduled notifications in memory and saves the whole list after each change. Initialize
 * loads the list and starts a check every second, which journals and removes what is due. It has
 * to come before Schedule, whose save would otherwise overwrite what an earlier run left.
 */
#include "platform/sdk/Notifications.h"

#include "platform/base/Clock.h"
#include "platform/base/Global.h"
#include "platform/reactive/Scheduler.h"
#include "platform/sdk/Journal.h"
#include "platform/sdk/ServiceFiles.h"

namespace backline::sdk {
namespace {

constexpr std::string_view ScheduleFile = "scheduled-notifications.json";

} // namespace

void Notification::MapJson(JsonMap& json) {
    json("id", Id)("title", Title)("text", Text)("due", Due);
}

Notifications& Notifications::Instance() {
    return RunGlobal<Notifications>();
}

bool Notifications::Initialize() {
    // A failed start loads nothing and sets no watch, so nothing is delivered.
    if (Faults.Initialize.Take())
        return false;
    _scheduled = LoadServiceState<std::vector<Notification>>(ScheduleFile);
    _watch = Scheduler::Interval(1, [this] { DeliverDue(); });
    return true;
}

void Notifications::Schedule(Notification notification) {
    std::erase_if(_scheduled, [&](const Notification& other) { return other.Id == notification.Id; });
    _scheduled.push_back(std::move(notification));
    Save();
}

void Notifications::Cancel(int id) {
    // The count of removed entries decides, so an unknown id costs no write.
    if (std::erase_if(_scheduled, [&](const Notification& notification) { return notification.Id == id; }))
        Save();
}

void Notifications::CancelAll() {
    _scheduled.clear();
    Save();
}

void Notifications::DeliverDue() {
    // One moment serves both passes below; with a fresh time for each, a notification falling due
    // between them would be removed undelivered.
    const auto isDue = [now = Clock::UtcNow()](const Notification& notification) { return notification.Due <= now; };
    for (const Notification& due : _scheduled | std::views::filter(isDue)) {
        // With the switch off, due notifications are still removed below, and do not pile up until
        // it is on again.
        if (Allowed)
            Journal("notifications").Write(due.Title, {{"id", std::to_string(due.Id)}, {"text", due.Text}});
    }
    if (std::erase_if(_scheduled, isDue))
        Save();
}

void Notifications::Save() const {
    // A lost reminder harms nobody, so it is not worth waiting for the disk in the middle of a song.
    RunIsolated([&] { SaveServiceState(ScheduleFile, _scheduled, Durability::Rebuildable); });
}

} // namespace backline::sdk
