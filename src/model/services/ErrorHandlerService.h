#pragma once

#include "model/services/Services.h"
#include "platform/reactive/Subscription.h"

namespace backline {

/// Shows each `ErrorReceived` of the type `GameEvent` in an error popup. The other types show nothing.
class ErrorHandlerService : public IService {
public:
    void Subscribe(ServiceContainer& container) override;

private:
    Subscription _errors;
};

} // namespace backline
