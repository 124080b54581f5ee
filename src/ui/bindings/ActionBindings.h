#pragma once

#include "ui/bindings/ViewBinding.h"

namespace backline {

/// Lets a wired event call an operation of the view model.
class ActionInvokerBinding : public ViewBinding {
    BACKLINE_TYPE(ViewBinding);

public:
    void Invoke() const { _event.Invoke(); }
    void Bind(BindingSet& set) override { set.Command(WrappedPath(), _event); }

private:
    Event<> _event;
};

} // namespace backline
