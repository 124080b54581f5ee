#pragma once

#include "platform/base/DateTime.h"
#include "platform/reactive/Subscription.h"
#include "platform/sdk/Fault.h"

namespace backline {

class JsonMap;

namespace sdk {

struct Notification {
    int Id = 0;
    std::string Title;
    std::string Text;
    DateTime Due;

    void MapJson(JsonMap& json);
};

/// Local notifications. They stay scheduled across runs, and are delivered to the journal "notifications".
class Notifications {
public:
    static Notifications& Instance();

    bool Initialize();
    /// Replaces a notification of the same id.
    void Schedule(Notification notification);
    void Cancel(int id);
    void CancelAll();
    const std::vector<Notification>& Scheduled() const { return _scheduled; }

    /// The player's switch in the device's settings.
    bool Allowed = true;
    struct {
        Fault Initialize;
    } Faults;

private:
    void DeliverDue();
    void Save() const;

    std::vector<Notification> _scheduled;
    Subscription _watch;
};

} // namespace sdk
} // namespace backline
