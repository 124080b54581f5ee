#pragma once

#include "platform/base/ServiceContainer.h"

#include <functional>

namespace backline {

/// A long-lived service that needs no screen.
class IService {
public:
    virtual ~IService() = default;

    /// Resolves what it needs and subscribes to messages.
    virtual void Subscribe(ServiceContainer&) {}
    /// Starts its work.
    virtual void Initialize() {}
};

/// Makes a service and registers it.
using ServiceEntry = std::function<IService&(ServiceContainer&)>;

template <class Interface, class Service = Interface>
ServiceEntry RegisterAs() {
    return [](ServiceContainer& container) -> IService& {
        const auto service = std::make_shared<Service>();
        container.Register<Interface>(service);
        return *service;
    };
}

namespace Services {

/// Registers them all, then lets each in turn subscribe and initialize:
///
///     Services::Initialize(container, {RegisterAs<IServerService, ServerService>(),
///     RegisterAs<ErrorHandlerService>()});
void Initialize(ServiceContainer& container, const std::vector<ServiceEntry>& entries);

} // namespace Services
} // namespace backline
