#pragma once

#include "platform/binding/BindingSet.h"

namespace backline {

/// A data context, and the bindings that follow it.
class BindingContext {
public:
    const std::shared_ptr<Reflected>& DataContext() const { return _dataContext; }
    /// Every binding moves to the new one.
    void SetDataContext(std::shared_ptr<Reflected> dataContext);

    /// Makes the set's bindings. They last until the subscription ends or the context is cleared. An exception from a
    /// target or an operation is logged and goes no further.
    Subscription Build(const BindingSet& set);
    /// Ends the bindings; the data context stays.
    void Clear() { _replaced = {}; }

private:
    std::shared_ptr<Reflected> _dataContext;
    Event<> _replaced;
};

} // namespace backline
