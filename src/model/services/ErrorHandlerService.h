#pragma once

#include "model/services/Services.h"
#include "platform/reactive/Subscription.h"

namespace backline {

/// Shows each `ErrorReceived` of the type `GameEvent` in an error popup, and a failure for want of room on the disk as
/// such. The other types show nothing. Preferences that cannot be saved are shown as a `GameEvent`.
class ErrorHandlerService : public IService {
public:
    void Subscribe(ServiceContainer& container) override;

private:
    Subscription _errors;
    Subscription _unsavedPreferences;
    bool _showsNoRoom = false;
};

} // namespace backline
