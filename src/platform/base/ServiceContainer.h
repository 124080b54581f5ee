#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

namespace backline {

/// The application's services by interface. Registering a type again replaces the earlier service.
class ServiceContainer {
public:
    static ServiceContainer& Instance();

    template <class Interface>
    Interface& Register(std::type_identity_t<std::shared_ptr<Interface>> service) {
        Interface& registered = *service;
        Add(typeid(Interface), std::move(service));
        return registered;
    }

    /// For a service that something else keeps for the life of the process, such as a keep-alive component.
    template <class Interface>
    void RegisterUnowned(std::type_identity_t<Interface>& service) {
        Add(typeid(Interface), std::shared_ptr<void>(std::shared_ptr<void>(), &service));
    }

    /// Throws KeyNotFound.
    template <class Interface>
    Interface& Resolve() const {
        return *static_cast<Interface*>(Require(typeid(Interface)));
    }

    template <class Interface>
    Interface* TryResolve() const {
        return static_cast<Interface*>(Find(typeid(Interface)));
    }

    /// Drops the services, the newest first.
    void Clear();

private:
    struct Entry {
        std::type_index Type;
        std::shared_ptr<void> Service;
    };

    void Add(std::type_index type, std::shared_ptr<void> service);
    void* Find(std::type_index type) const;
    void* Require(std::type_index type) const;

    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

template <class Interface>
Interface& Resolve() {
    return ServiceContainer::Instance().Resolve<Interface>();
}

template <class Interface>
Interface* TryResolve() {
    return ServiceContainer::Instance().TryResolve<Interface>();
}

} // namespace backline
