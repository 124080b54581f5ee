#pragma once

#include "platform/binding/ObservableValue.h"

#include <concepts>
#include <ranges>

namespace backline {

/// A value that views bind to. It announces its first assignment, and after that every change. Lists, and records
/// without an equality of their own, count as changed by every assignment.
template <class T>
class ObservableProperty : public IObservableValue {
public:
    using ObservedType = T;

    ObservableProperty() = default;
    /// The value does not count as the first assignment.
    explicit ObservableProperty(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void Set(T value, bool updateAnyway = false) {
        if (_isInitialized && !updateAnyway && IsSame(value))
            return;
        _isInitialized = true;
        _value = std::move(value);
        ValueChanged.Invoke();
    }

    ValueRef Untyped() const override { return ValueRef(_value); }
    void SetUntyped(ValueRef value) override { Set(value.As<T>()); }

private:
    bool IsSame([[maybe_unused]] const T& value) const {
        if constexpr (IsInstanceOf<T, std::vector>)
            return false;
        else if constexpr (std::equality_comparable<T>)
            return _value == value;
        else
            return false;
    }

    T _value{};
    bool _isInitialized = false;
};

/// An observable without a value: each `Set` fires its bindings once.
class TriggerProperty : public IObservableValue {
public:
    using ObservedType = void;

    void Set() { ValueChanged.Invoke(); }

    ValueRef Untyped() const override { return {}; }
    void SetUntyped(ValueRef) override { Set(); }
};

} // namespace backline
