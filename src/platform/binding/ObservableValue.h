#pragma once

#include "platform/base/Members.h"
#include "platform/reactive/Event.h"

namespace backline {

/// A field that announces its changes to bindings.
class IObservableValue {
public:
    virtual ~IObservableValue() = default;

    Event<> ValueChanged;

    virtual ValueRef Untyped() const = 0;
    virtual void SetUntyped(ValueRef value) = 0;
};

/// An object whose plain fields and getters can be bound, because it names each one that changes.
class ObservableObject : public Reflected {
public:
    Event<std::string_view> PropertyChanged;
};

} // namespace backline
