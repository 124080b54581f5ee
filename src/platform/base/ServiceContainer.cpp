#include "platform/base/ServiceContainer.h"

#include "platform/base/Exception.h"
#include "platform/base/Global.h"
#include "platform/base/TypeName.h"

#include <ranges>

namespace backline {

ServiceContainer& ServiceContainer::Instance() {
    return Global<ServiceContainer>();
}

void ServiceContainer::Clear() {
    // A service's destructor may resolve an older one, so it runs outside the lock.
    while (true) {
        std::shared_ptr<void> newest;
        const std::scoped_lock lock(_mutex);
        if (_entries.empty())
            return;
        newest = std::move(_entries.back().Service);
        _entries.pop_back();
    }
}

void ServiceContainer::Add(std::type_index type, std::shared_ptr<void> service) {
    const std::scoped_lock lock(_mutex);
    _entries.push_back({type, std::move(service)});
}

void* ServiceContainer::Find(std::type_index type) const {
    const std::scoped_lock lock(_mutex);
    for (const Entry& entry : std::views::reverse(_entries)) {
        if (entry.Type == type)
            return entry.Service.get();
    }
    return nullptr;
}

void* ServiceContainer::Require(std::type_index type) const {
    void* service = Find(type);
    if (!service)
        Throw(ExceptionType::KeyNotFound, "No service is registered as {}", TypeName(type));
    return service;
}

} // namespace backline
