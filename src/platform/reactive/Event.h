#pragma once

#include "platform/reactive/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace backline {
namespace detail {

/// A callback that is released when its connection ends, but never while it runs.
class Listener : public Connection {
public:
    /// Marks the listener as running for a scope.
    class Call {
    public:
        explicit Call(Listener& listener) : _listener(listener) { ++_listener._running; }
        ~Call();

    private:
        Listener& _listener;
    };

protected:
    virtual void Release() = 0;

private:
    void OnEnded() final;

    int _running = 0;
};

template <class... Args>
struct ListenerOf : Listener {
    explicit ListenerOf(std::function<void(const Args&...)> callback) : Callback(std::move(callback)) {}
    void Release() override { std::exchange(Callback, nullptr); }

    std::function<void(const Args&...)> Callback;
};

/// The part of an event that does not depend on its arguments.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(ListenerList&&) = default;
    ListenerList& operator=(ListenerList&&) = default;
    ~ListenerList();

    std::size_t ListenerCount() const;
    bool HasListeners() const { return ListenerCount() > 0; }

protected:
    Subscription Add(std::shared_ptr<Listener> listener) const;
    void Visit(void (*call)(Listener&, const void*), const void* context) const;

private:
    struct State;
    mutable std::shared_ptr<State> _state;
};

} // namespace detail

/// Calls its listeners in the order in which they subscribed. During a call, listeners may subscribe (they hear the
/// next one), unsubscribe (they hear no more), invoke it again or destroy it. A listener's exception reaches the
/// invoker. As a component's field it can be wired in a template.
template <class... Args>
class Event : public detail::ListenerList {
public:
    using Callback = std::function<void(const Args&...)>;

    Subscription Subscribe(Callback callback) const {
        return Add(std::make_shared<detail::ListenerOf<Args...>>(std::move(callback)));
    }

    void Invoke(const Args&... arguments) const {
        const auto call = [&](detail::Listener& listener) {
            static_cast<detail::ListenerOf<Args...>&>(listener).Callback(arguments...);
        };
        Visit(
            [](detail::Listener& listener, const void* context) { (*static_cast<decltype(&call)>(context))(listener); },
            &call);
    }
};

} // namespace backline
