#pragma once

#include "platform/reactive/Event.h"
#include "platform/reactive/Scheduler.h"

#include <optional>

namespace backline {

/// The element of a stream that only says "now".
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// A stream of values, as a recipe: each subscription builds its own chain of operators. Streams neither fail nor
/// complete; they end with their subscription.
template <class T>
class Observable {
public:
    using Observer = std::function<void(const T&)>;

    explicit Observable(std::function<Subscription(Observer)> subscribe) : _subscribe(std::move(subscribe)) {}

    Subscription Subscribe(Observer observer) const { return _subscribe(std::move(observer)); }

    Observable Where(std::function<bool(const T&)> predicate) const {
        return Lift<T>([predicate](const T& value, const Observer& next) {
            if (predicate(value))
                next(value);
        });
    }

    template <class Selector, class Result = std::decay_t<std::invoke_result_t<Selector, const T&>>>
    Observable<Result> Select(Selector selector) const {
        return Lift<Result>([selector](const T& value, const auto& next) { next(std::invoke(selector, value)); });
    }

    Observable TakeWhile(std::function<bool(const T&)> predicate) const {
        return Lift<T>([predicate, open = true](const T& value, const Observer& next) mutable {
            open = open && predicate(value);
            if (open)
                next(value);
        });
    }

    Observable DistinctUntilChanged() const {
        return Lift<T>([last = std::optional<T>()](const T& value, const Observer& next) mutable {
            if (std::exchange(last, value) != value)
                next(value);
        });
    }

    /// Delivers the latest value once the stream has been quiet for `seconds`.
    Observable Throttle(double seconds) const {
        return Observable([source = *this, seconds](Observer next) {
            return source.Subscribe([next, seconds, timer = std::make_shared<Subscription>()](const T& value) {
                *timer = Scheduler::Timer(seconds, [next, value] { next(value); });
            });
        });
    }

    /// Delivers each value `count` frames later.
    Observable DelayFrame(int count) const {
        return Observable([source = *this, count](Observer next) {
            return source.Subscribe([next, count, timers = std::make_shared<Lifetime>()](const T& value) {
                *timers += Scheduler::AfterFrames(count, [next, value] { next(value); });
            });
        });
    }

    static Observable Merge(std::vector<Observable> sources) {
        return Observable([sources = std::move(sources)](Observer next) {
            const auto shared = std::make_shared<Observer>(std::move(next));
            const auto subscriptions = std::make_shared<Lifetime>();
            for (const Observable& source : sources)
                *subscriptions += source.Subscribe([shared](const T& value) { (*shared)(value); });
            return Subscription::OnEnd([subscriptions] { subscriptions->Clear(); });
        });
    }

private:
    /// Each subscription gets its own copy of `step`, and so of the state that it carries.
    template <class Result, class Step>
    Observable<Result> Lift(Step step) const {
        return Observable<Result>([source = *this, step](std::function<void(const Result&)> next) {
            return source.Subscribe([step = step, next](const T& value) mutable { step(value, next); });
        });
    }

    std::function<Subscription(Observer)> _subscribe;
};

/// A stream that its holder feeds. Copies feed the same stream.
template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<Event<T>>()) {}

    void OnNext(const T& value) const { _event->Invoke(value); }
    bool HasObservers() const { return _event->HasListeners(); }

private:
    explicit Subject(std::shared_ptr<Event<T>> event)
        : Observable<T>([event](auto observer) { return event->Subscribe(std::move(observer)); }), _event(event) {}

    std::shared_ptr<Event<T>> _event;
};

/// A value that gives each new observer its current state, then every change.
template <class T>
class ReactiveProperty : public Observable<T> {
public:
    explicit ReactiveProperty(T value = {}) : ReactiveProperty(std::make_shared<State>(std::move(value))) {}

    const T& Value() const { return _state->Value; }
    void Set(T value) {
        if (value != _state->Value)
            SetAndForceNotify(std::move(value));
    }
    void SetAndForceNotify(T value) {
        _state->Value = value;
        _state->Changed.Invoke(value);
    }

private:
    struct State {
        explicit State(T value) : Value(std::move(value)) {}
        T Value;
        Event<T> Changed;
    };

    explicit ReactiveProperty(std::shared_ptr<State> state)
        : Observable<T>([state](auto observer) {
              observer(state->Value);
              return state->Changed.Subscribe(std::move(observer));
          }),
          _state(state) {}

    std::shared_ptr<State> _state;
};

} // namespace backline
