/*
 * Stores an event's listeners and calls them so that they can change the list from inside a call.
 * Visit counts nested emissions in Depth, and ended listeners leave the vector only at zero, so
 * indexes hold meanwhile. A Listener likewise counts its own running calls: its callback is
 * released when the connection ends or, if it is running then, as the last call returns.
 */
#include "platform/reactive/Event.h"

#include <algorithm>

namespace backline::detail {

Listener::Call::~Call() {
    if (--_listener._running == 0 && !_listener.IsActive())
        _listener.Release();
}

void Listener::OnEnded() {
    if (_running == 0)
        Release();
}

struct ListenerList::State {
    std::vector<std::shared_ptr<Listener>> Listeners;
    int Depth = 0;

    void DropEnded() {
        if (Depth == 0)
            std::erase_if(Listeners, [](const auto& listener) { return !listener->IsActive(); });
    }
};

ListenerList::~ListenerList() {
    if (!_state)
        return;
    for (const auto& listener : _state->Listeners)
        listener->End();
}

std::size_t ListenerList::ListenerCount() const {
    return _state ? std::ranges::count_if(_state->Listeners, &Listener::IsActive) : 0;
}

Subscription ListenerList::Add(std::shared_ptr<Listener> listener) const {
    if (!_state)
        _state = std::make_shared<State>();
    // Sweeps just before growth; during an emission DropEnded does nothing and the vector grows.
    if (_state->Listeners.size() == _state->Listeners.capacity())
        _state->DropEnded();
    _state->Listeners.push_back(listener);
    return Subscription(std::move(listener));
}

void ListenerList::Visit(void (*call)(Listener&, const void*), const void* context) const {
    if (!_state)
        return;
    // Shares the state, because a listener may destroy the event.
    struct Emission {
        std::shared_ptr<State> Shared;
        ~Emission() {
            --Shared->Depth;
            Shared->DropEnded();
        }
    } const emission{_state};
    State& state = *emission.Shared;
    ++state.Depth;

    // The count is fixed first: with three listeners, a fourth added by the first waits for the
    // next Invoke.
    for (std::size_t i = 0, count = state.Listeners.size(); i < count; ++i) {
        Listener& listener = *state.Listeners[i];
        if (listener.IsActive()) {
            const Listener::Call running(listener);
            call(listener, context);
        }
    }
}

} // namespace backline::detail
