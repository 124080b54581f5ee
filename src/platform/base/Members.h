#pragma once

#include "platform/base/Fields.h"
#include "platform/base/Value.h"

#include <functional>
#include <initializer_list>

// A class lists once what templates, bindings and animations may reach by name:
//
//     class Spinner : public Component {                      // Spinner.h
//         BACKLINE_TYPE(Component);
//     public:
//         float Speed = 1;
//         void Stop();
//     private:
//         Handle<Object> _wheel;
//     };
//
//     BACKLINE_MEMBERS(Spinner, Speed, Stop, _wheel);         // Spinner.cpp
//
// Members may be fields, const getters, and operations of at most one argument; none may be overloaded. A private
// `_wheel` goes by "Wheel". An operation `SetSpeed(x)` can also be written and animated as the field "Speed".

/// Declares the class's table, and `Base` for calling the inherited hooks. It leaves the class private.
#define BACKLINE_TYPE(...)                                                                                             \
public:                                                                                                                \
    static const ::backline::TypeInfo& StaticTypeInfo();                                                               \
    const ::backline::TypeInfo& GetTypeInfo() const override {                                                         \
        return StaticTypeInfo();                                                                                       \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    using Base = __VA_ARGS__

/// Defines the table and registers the class under its name.
#define BACKLINE_MEMBERS(Class, ...)                                                                                   \
    const ::backline::TypeInfo& Class::StaticTypeInfo() {                                                              \
        static const auto& info =                                                                                      \
            *new ::backline::TypeInfo(#Class, &Base::StaticTypeInfo(), ::backline::detail::FactoryOf<Class>(),         \
                                      {__VA_OPT__(BACKLINE_RESCAN(BACKLINE_EACH_MEMBER(Class, __VA_ARGS__)))});        \
        return info;                                                                                                   \
    }                                                                                                                  \
    static const ::backline::detail::TypeRegistration BACKLINE_JOIN(registration, __COUNTER__)(#Class,                 \
                                                                                               &Class::StaticTypeInfo)

#define BACKLINE_JOIN(a, b) BACKLINE_JOIN_NOW(a, b)
#define BACKLINE_JOIN_NOW(a, b) a##b
#define BACKLINE_PARENTHESES ()
#define BACKLINE_RESCAN(...) BACKLINE_RESCAN_16(BACKLINE_RESCAN_16(BACKLINE_RESCAN_16(BACKLINE_RESCAN_16(__VA_ARGS__))))
#define BACKLINE_RESCAN_16(...) BACKLINE_RESCAN_4(BACKLINE_RESCAN_4(BACKLINE_RESCAN_4(BACKLINE_RESCAN_4(__VA_ARGS__))))
#define BACKLINE_RESCAN_4(...) BACKLINE_RESCAN_1(BACKLINE_RESCAN_1(BACKLINE_RESCAN_1(BACKLINE_RESCAN_1(__VA_ARGS__))))
#define BACKLINE_RESCAN_1(...) __VA_ARGS__
#define BACKLINE_EACH_MEMBER(Class, member, ...)                                                                       \
    ::backline::detail::DescribeMember<Class, &Class::member>(#member),                                                \
        __VA_OPT__(BACKLINE_NEXT_MEMBER BACKLINE_PARENTHESES(Class, __VA_ARGS__))
#define BACKLINE_NEXT_MEMBER() BACKLINE_EACH_MEMBER

namespace backline {

/// A field that announces its changes; the binding layer defines it. Such a class names its value `ObservedType`.
class IObservableValue;

/// One entry of a member table. What does not apply to the member is null.
struct MemberInfo {
    using Call = std::function<void(Reflected&)>;

    /// As declared; `TypeInfo` keeps the name that it goes by.
    std::string_view Declared;
    /// What a field or getter gives, or an operation takes.
    const ValueType* Type = nullptr;
    bool IsOperation = false;
    void (*Get)(Reflected&, const std::function<void(ValueRef)>& use) = nullptr;
    /// Assigns a field, or calls an operation (one without an argument ignores the value).
    void (*Set)(Reflected&, ValueRef) = nullptr;
    /// As `Set`, from XML.
    void (*Read)(Reflected&, const FieldContext&, const Markup&) = nullptr;
    /// An operation with its argument read once from XML.
    Call (*BindArgument)(const FieldContext&, const Markup&) = nullptr;
    IObservableValue& (*Observable)(Reflected&) = nullptr;
    /// A reflected object held by value, such as a list.
    Reflected& (*Embedded)(Reflected&) = nullptr;
};

class TypeInfo {
public:
    using Factory = std::unique_ptr<Reflected> (*)();

    struct Entry {
        std::string Name;
        MemberInfo Info;
    };

    TypeInfo(std::string_view name, const TypeInfo* base, Factory factory, std::initializer_list<MemberInfo> members);

    static const TypeInfo* Named(std::string_view name);
    static std::vector<const TypeInfo*> All();

    std::string_view Name() const { return _name; }
    /// True for the class itself and for its bases.
    bool Is(const TypeInfo& other) const;
    /// Null unless the class is a component or an asset that can be constructed.
    std::unique_ptr<Reflected> Create() const { return _factory ? _factory() : nullptr; }

    /// Inherited ones first.
    std::span<const Entry> Members() const { return _members; }
    const MemberInfo* Find(std::string_view name) const;
    /// The field or getter of that name.
    const MemberInfo* FindGetter(std::string_view name) const;
    /// The operation "Set" + name, or else the field of that name.
    const MemberInfo* FindSetter(std::string_view name) const;

private:
    std::string_view _name;
    const TypeInfo* _base;
    Factory _factory;
    std::vector<Entry> _members;
};

/// Sets one field of `target` from an attribute or child element of the same name.
void ReadMember(Reflected& target, const FieldContext& context, const Markup& field, std::string_view name);
/// Sets a field for every attribute and child element.
void ReadMembers(Reflected& target, const FieldContext& context, const Markup& markup);

namespace detail {

struct TypeRegistration {
    TypeRegistration(std::string_view name, const TypeInfo& (*type)());
};

template <class Class>
constexpr TypeInfo::Factory FactoryOf() {
    if constexpr (requires { typename Class::MadeFromMarkup; } && std::is_default_constructible_v<Class>)
        return []() -> std::unique_ptr<Reflected> { return std::make_unique<Class>(); };
    else
        return nullptr;
}

template <class Class, auto Member, class T>
constexpr void DescribeField(MemberInfo& info) {
    if constexpr (requires { typename T::ObservedType; }) {
        if constexpr (!std::is_void_v<typename T::ObservedType>)
            info.Type = &ValueTypeOf<typename T::ObservedType>;
        info.Observable = [](Reflected& self) -> IObservableValue& { return static_cast<Class&>(self).*Member; };
    } else if constexpr (std::is_base_of_v<Reflected, T>) {
        info.Type = &ValueTypeOf<std::shared_ptr<T>>;
        info.Embedded = [](Reflected& self) -> Reflected& { return static_cast<Class&>(self).*Member; };
    } else {
        using Value = std::remove_const_t<T>;
        info.Type = &ValueTypeOf<Value>;
        info.Get = [](Reflected& self, const std::function<void(ValueRef)>& use) {
            use(ValueRef(static_cast<Class&>(self).*Member));
        };
        if constexpr (std::is_copy_assignable_v<T>) {
            info.Set = [](Reflected& self, ValueRef value) { static_cast<Class&>(self).*Member = value.As<T>(); };
        }
        if constexpr (TemplateField<T>) {
            info.Read = [](Reflected& self, const FieldContext& context, const Markup& markup) {
                FieldReader<T>::Read(context, markup, static_cast<Class&>(self).*Member);
            };
        }
    }
}

template <class Class, auto Member, class Result, class Owner>
constexpr void DescribeFunction(MemberInfo& info, Result (Owner::*)()) {
    info.IsOperation = true;
    info.Set = [](Reflected& self, ValueRef) { static_cast<void>((static_cast<Class&>(self).*Member)()); };
}

template <class Class, auto Member, class Result, class Owner>
constexpr void DescribeFunction(MemberInfo& info, Result (Owner::*)() const) {
    if constexpr (std::is_void_v<Result>) {
        DescribeFunction<Class, Member>(info, static_cast<void (Owner::*)()>(nullptr));
    } else {
        info.Type = &ValueTypeOf<std::remove_cvref_t<Result>>;
        info.Get = [](Reflected& self, const std::function<void(ValueRef)>& use) {
            use(ValueRef((static_cast<Class&>(self).*Member)()));
        };
    }
}

template <class Class, auto Member, class Result, class Owner, class Parameter>
constexpr void DescribeFunction(MemberInfo& info, Result (Owner::*)(Parameter)) {
    using Plain = std::remove_cvref_t<Parameter>;
    using T = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
    info.IsOperation = true;
    info.Type = &ValueTypeOf<T>;
    info.Set = [](Reflected& self, ValueRef value) {
        value.Pass<T>([&](const T& argument) { static_cast<void>((static_cast<Class&>(self).*Member)(argument)); });
    };
    if constexpr (TemplateField<T>) {
        info.BindArgument = [](const FieldContext& context, const Markup& markup) -> MemberInfo::Call {
            return [argument = ReadField<T>(context, markup)](Reflected& self) {
                static_cast<void>((static_cast<Class&>(self).*Member)(argument));
            };
        };
    }
}

template <class Class, auto Member, class Result, class Owner, class Parameter>
constexpr void DescribeFunction(MemberInfo& info, Result (Owner::*)(Parameter) const) {
    DescribeFunction<Class, Member>(info, static_cast<Result (Owner::*)(Parameter)>(nullptr));
}

template <class Class, auto Member>
constexpr MemberInfo DescribeMember(std::string_view name) {
    MemberInfo info{name};
    if constexpr (std::is_member_function_pointer_v<decltype(Member)>)
        DescribeFunction<Class, Member>(info, Member);
    else
        DescribeField<Class, Member, std::remove_reference_t<decltype(std::declval<Class&>().*Member)>>(info);
    return info;
}

} // namespace detail
} // namespace backline
