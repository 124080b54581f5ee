#pragma once

#include "platform/base/Members.h"

#include <memory>

namespace backline {

/// What objects and components share: a member table, and a life that handles can watch.
class Entity : public Reflected {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    std::weak_ptr<void> LifeToken() const { return _life; }

protected:
    void EndLife() { _life.reset(); }

private:
    std::shared_ptr<void> _life = std::make_shared<char>();
};

namespace detail {
[[noreturn]] void FailNullHandle();
/// The object that a template names, or the first of its components that `accepts`.
Entity& ResolveReference(const FieldContext& context, const Markup& markup, bool (*accepts)(Entity&),
                         const std::type_info& wanted);
} // namespace detail

/// A weak pointer to an object or component: null from the end of the frame in which that was destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : _target(target) {
        if constexpr (std::is_base_of_v<Entity, T>)
            _life = target ? target->LifeToken() : std::weak_ptr<void>();
        else if (const auto* entity = dynamic_cast<const Entity*>(target))
            _life = entity->LifeToken();
    }

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_life.expired(); }
    /// Throws NullReference when it is null.
    T& operator*() const {
        if (_life.expired())
            detail::FailNullHandle();
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};

/// The nearest object of that name in the same template: "Label", "Footer/Label", "." for the own object, ".." for its
/// parent. ":Type" picks among several components.
template <class T>
struct FieldReader<Handle<T>> {
    static void Read(const FieldContext& context, const Markup& markup, Handle<T>& handle) {
        const auto accepts = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
        handle = dynamic_cast<T*>(&detail::ResolveReference(context, markup, accepts, typeid(T)));
    }
};

} // namespace backline
