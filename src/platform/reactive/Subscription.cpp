/*
 * Ends connections in an order that tolerates re-entry: a handle is emptied, replaced or taken out
 * of its bag before the code that runs at its end can see it. Lifetime collects subscriptions and
 * ends them newest first.
 */
#include "platform/reactive/Subscription.h"

namespace backline {
namespace {

class ActionConnection final : public Connection {
public:
    explicit ActionConnection(std::function<void()> action) : _action(std::move(action)) {}

private:
    void OnEnded() override { std::exchange(_action, nullptr)(); }

    std::function<void()> _action;
};

} // namespace

Subscription Subscription::OnEnd(std::function<void()> action) {
    return Subscription(std::make_shared<ActionConnection>(std::move(action)));
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The old connection ends at the closing brace, when the new one is already in place.
        const Subscription replaced(std::exchange(_connection, std::move(other._connection)));
    }
    return *this;
}

void Subscription::Dispose() {
    // Moving empties the member first, so a second or nested Dispose does nothing.
    if (const auto connection = std::move(_connection))
        connection->End();
}

void Lifetime::operator+=(Subscription subscription) {
    // A long-lived owner starts many timers; the finished ones make room before the bag grows.
    if (_subscriptions.size() == _subscriptions.capacity())
        std::erase_if(_subscriptions, [](const Subscription& held) { return !held.IsActive(); });
    _subscriptions.push_back(std::move(subscription));
}

void Lifetime::Clear() {
    // Tokens handed out so far expire before the first subscription ends; a later Token call makes
    // a new one.
    _token.reset();
    // Ending one may add another, or clear again.
    while (!_subscriptions.empty()) {
        const Subscription newest = std::move(_subscriptions.back());
        _subscriptions.pop_back();
    }
}

std::weak_ptr<void> Lifetime::Token() {
    if (!_token)
        _token = std::make_shared<char>();
    return _token;
}

} // namespace backline
