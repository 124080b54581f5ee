#pragma once

#include "core/observable/IViewModel.h"
#include "platform/base/ServiceContainer.h"

namespace backline::ViewModelResolver {

/// Becomes whichever service a constructor of T asks for. Never a T, or the copy constructor would do.
template <class T>
struct AnyService {
    ServiceContainer& Container;

    template <class Service>
    requires(!std::is_same_v<std::remove_const_t<Service>, T>) operator Service&() const {
        return Container.Resolve<std::remove_const_t<Service>>();
    }
};

/// Makes a view model whose constructor takes references to services. Throws KeyNotFound for one that is missing.
template <class T, class... Services>
std::shared_ptr<T> Resolve(ServiceContainer& container, const Services&... services) {
    static_assert(sizeof...(Services) <= 12, "The view model has no constructor that takes only services");
    if constexpr (std::is_constructible_v<T, const Services&...>)
        return MakeViewModel<T>(services...);
    else
        return Resolve<T>(container, services..., AnyService<T>{container});
}

} // namespace backline::ViewModelResolver
