#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace backline {

/// What a subscription controls: a listener, a timer, a tween, a load.
class Connection {
public:
    virtual ~Connection() = default;

    bool IsActive() const { return _active; }
    /// Safe to repeat, and from inside the connection's own callback.
    void End() {
        if (std::exchange(_active, false))
            OnEnded();
    }

protected:
    virtual void OnEnded() {}

private:
    bool _active = true;
};

/// Ends its connection when it is dropped or assigned over.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Connection> connection) : _connection(std::move(connection)) {}
    /// Runs `action` when it ends.
    static Subscription OnEnd(std::function<void()> action);

    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Dispose(); }

    /// False once it was disposed or has finished by itself.
    bool IsActive() const { return _connection && _connection->IsActive(); }
    void Dispose();
    /// Lets it run on without an owner. Only for callbacks that keep alive whatever they use.
    void Detach() { _connection.reset(); }

private:
    std::shared_ptr<Connection> _connection;
};

/// An owner's bag of subscriptions, and the guard for callbacks that cannot be unsubscribed.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { Clear(); }

    void operator+=(Subscription subscription);
    /// Ends the subscriptions and silences the guarded callbacks. The bag can be filled again.
    void Clear();

    /// Wraps a callback so that it does nothing once this lifetime has been cleared or destroyed.
    template <class Callback>
    auto Guard(Callback callback) {
        return [alive = Token(), callback = std::move(callback)]<class... Args>(
                   Args&&... arguments) mutable -> std::enable_if_t<std::is_invocable_v<Callback&, Args...>> {
            if (!alive.expired())
                callback(std::forward<Args>(arguments)...);
        };
    }

private:
    std::weak_ptr<void> Token();

    std::vector<Subscription> _subscriptions;
    std::shared_ptr<void> _token;
};

} // namespace backline
