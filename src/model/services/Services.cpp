/*
 * Creates and registers every service before the first one subscribes, so a service can resolve
 * another that stands later in the list.
 */
#include "model/services/Services.h"

namespace backline {

void Services::Initialize(ServiceContainer& container, const std::vector<ServiceEntry>& entries) {
    std::vector<std::reference_wrapper<IService>> services;
    for (const ServiceEntry& entry : entries)
        services.emplace_back(entry(container));

    for (IService& service : services) {
        service.Subscribe(container);
        service.Initialize();
    }
}

} // namespace backline
