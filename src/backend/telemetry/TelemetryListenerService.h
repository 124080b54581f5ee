#pragma once

#include "model/services/Services.h"
#include "platform/reactive/Subscription.h"

namespace backline {

class ITelemetryListenerService {
public:
    virtual ~ITelemetryListenerService() = default;
};

/// Turns the content downloader's messages into events.
class TelemetryListenerService : public ITelemetryListenerService, public IService {
public:
    void Subscribe(ServiceContainer& container) override;

private:
    Lifetime _disposable;
};

} // namespace backline
