#pragma once

#include "platform/base/Format.h"
#include "platform/base/Traits.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace backline {

class TypeInfo;
class ValueRef;

/// The base of every class with a member table (see Members.h).
class Reflected {
public:
    virtual ~Reflected() = default;

    static const TypeInfo& StaticTypeInfo();
    virtual const TypeInfo& GetTypeInfo() const { return StaticTypeInfo(); }
};

/// What is known at run time of a bindable value's type. A conversion that does not apply is null.
struct ValueType {
    const std::type_info* Id = nullptr;
    long double (*ToNumber)(const void*) = nullptr;
    std::string (*ToText)(const void*) = nullptr;
    std::shared_ptr<Reflected> (*ToObject)(const void*) = nullptr;
    /// For a shared pointer to a reflected class: that class, and its `Item` class if it is a list.
    const TypeInfo& (*ObjectType)() = nullptr;
    const TypeInfo& (*ItemType)() = nullptr;
    /// For an optional: what it may hold.
    const ValueType* Inner = nullptr;
    const void* (*Unwrap)(const void*) = nullptr;

    /// Whether `ValueRef::As` can turn a value of this type into the other.
    bool ConvertsTo(const ValueType& target) const;
    std::string Name() const;
};

template <class T>
concept ReflectedPointer =
    IsInstanceOf<T, std::shared_ptr> && std::is_convertible_v<typename T::element_type*, Reflected*>;

template <class T>
consteval ValueType DescribeValue();

template <class T>
inline constexpr ValueType ValueTypeOf = DescribeValue<T>();

template <class T>
consteval ValueType DescribeValue() {
    ValueType type{&typeid(T)};
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        type.ToNumber = [](const void* value) { return static_cast<long double>(*static_cast<const T*>(value)); };
        type.ToText = [](const void* value) { return FormatValue(*static_cast<const T*>(value)); };
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        type.ToText = [](const void* value) { return std::string(*static_cast<const T*>(value)); };
    } else if constexpr (ReflectedPointer<T>) {
        type.ToObject = [](const void* value) -> std::shared_ptr<Reflected> { return *static_cast<const T*>(value); };
        type.ObjectType = &T::element_type::StaticTypeInfo;
        if constexpr (requires { &T::element_type::Item::StaticTypeInfo; })
            type.ItemType = &T::element_type::Item::StaticTypeInfo;
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        type.Inner = &ValueTypeOf<typename T::value_type>;
        type.Unwrap = [](const void* value) -> const void* {
            const T& optional = *static_cast<const T*>(value);
            return optional ? &*optional : nullptr;
        };
    }
    return type;
}

/// A look at a value of any type, valid for the call that is handed it. It may be empty.
class ValueRef {
public:
    ValueRef() = default;
    template <class T>
    explicit ValueRef(const T& value) : _value(&value), _type(&ValueTypeOf<T>) {}

    bool IsEmpty() const { return !_value; }

    template <class T>
    const T* TryGet() const {
        return _value && *_type->Id == typeid(T) ? static_cast<const T*>(_value) : nullptr;
    }

    /// Numbers and enumerations convert among themselves and to text, objects along their hierarchy, and optionals to
    /// and from what they hold. Empty gives a default T. Anything else throws InvalidCast.
    template <class T>
    T As() const {
        if (const T* exact = TryGet<T>())
            return *exact;
        if (_value && _type->Unwrap)
            return ValueRef(_type->Unwrap(_value), _type->Inner).As<T>();
        if constexpr (std::is_default_constructible_v<T>) {
            if (!_value)
                return T{};
        }
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (_type->ToNumber)
                return static_cast<T>(_type->ToNumber(_value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (_type->ToText)
                return _type->ToText(_value);
        } else if constexpr (IsInstanceOf<T, std::optional>) {
            return As<typename T::value_type>();
        } else if constexpr (ReflectedPointer<T>) {
            if (_type->ToObject) {
                const auto object = _type->ToObject(_value);
                if (auto cast = std::dynamic_pointer_cast<typename T::element_type>(object); cast || !object)
                    return cast;
            }
        }
        FailCast(typeid(T));
    }

    /// Hands `use` the value as a T, without a copy when it is one.
    template <class T, class Use>
    void Pass(Use&& use) const {
        if (const T* exact = TryGet<T>())
            use(*exact);
        else
            use(As<T>());
    }

private:
    ValueRef(const void* value, const ValueType* type) : _value(value), _type(type) {}
    [[noreturn]] void FailCast(const std::type_info& target) const;

    const void* _value = nullptr;
    const ValueType* _type = nullptr;
};

} // namespace backline
