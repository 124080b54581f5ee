#pragma once

#include "platform/base/ServiceContainer.h"
#include "platform/binding/ObservableValue.h"

namespace backline {

/// What a view shows. View models are shared, and made by `MakeViewModel`.
class IViewModel : public ObservableObject, public std::enable_shared_from_this<IViewModel> {
    BACKLINE_TYPE(ObservableObject);

public:
    virtual void Dispose() {}

protected:
    /// Runs once, straight after construction, to resolve the services that the view model needs.
    virtual void Register(ServiceContainer&) {}

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> MakeViewModel(Args&&... arguments);
};

template <class T, class... Args>
std::shared_ptr<T> MakeViewModel(Args&&... arguments) {
    auto viewModel = std::make_shared<T>(std::forward<Args>(arguments)...);
    static_cast<IViewModel&>(*viewModel).Register(ServiceContainer::Instance());
    return viewModel;
}

/// A list item that is filled from a record.
template <class T, class TData>
concept ISettable = requires(T& item, const TData& data) {
    item.Set(data);
};

} // namespace backline
