#pragma once

#include "core/observable/ObservableList.h"
#include "platform/base/Exception.h"
#include "platform/reactive/Observable.h"
#include "ui/viewmodels/Properties.h"

#include <any>

namespace backline {

class UserReadGuard;

/// Turns change streams into refresh requests.
class Subscriber {
public:
    explicit Subscriber(std::function<void()> refresh) : _refresh(std::move(refresh)) {}

    template <class T>
    void Enable(const Observable<T>& stream) {
        _disposable += stream.Subscribe([this](const T&) { _refresh(); });
    }

    template <class T, class Filter>
    void Enable(const Observable<T>& stream, Filter filter) {
        Enable(stream.Where(std::move(filter)));
    }

    void Dispose() { _disposable.Clear(); }

private:
    std::function<void()> _refresh;
    Lifetime _disposable;
};

/// A view model never recomputes on the spot: it is marked dirty, and refreshed with the others at the end of the
/// frame. A nested view model is a `std::shared_ptr` field in the member table; the view enables it with its parent.
class ViewModelBase : public IViewModel {
    BACKLINE_TYPE(IViewModel);

public:
    /// Requests are not merged: three marks are three refreshes.
    void MarkAsDirty();
    void Enable();
    void Disable();
    /// Ends its subscriptions, timers, guarded callbacks and queued refreshes. Safe to repeat.
    void Dispose() final;

    /// Calls `OnNormalize` now and then periodically, while the view model is enabled.
    void StartNormalize(int refreshTimeInMilliseconds);
    void StopNormalize();

    /// The nested view models, depth first, and then this one.
    std::vector<std::shared_ptr<ViewModelBase>> WithNested();

protected:
    /// Wraps a callback so that it does nothing once the view model is disposed or gone.
    template <class Callback>
    auto Guard(Callback callback) {
        return Disposable.Guard([this, callback = std::move(callback)]<class... Args>(Args&&... arguments) mutable
                                -> std::enable_if_t<std::is_invocable_v<Callback&, Args...>> {
            // The callback may well drop the last other share.
            if (const auto self = weak_from_this().lock(); self && !_disposed)
                callback(std::forward<Args>(arguments)...);
        });
    }

    /// Once, before the first refresh; then `Subscribe`.
    virtual void Initialize(const UserReadGuard&) {}
    virtual void Subscribe(const UserReadGuard&) {}
    virtual void Refresh(const UserReadGuard&) {}
    virtual void OnNormalize(const UserReadGuard&) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDispose() {}

    Lifetime Disposable;
    backline::Subscriber Subscriber{[this] { MarkAsDirty(); }};

private:
    void Enqueue(void (ViewModelBase::*step)(const UserReadGuard&));
    void RefreshInternal(const UserReadGuard& user);
    void EnableNormalize();
    void CollectNested(std::vector<std::shared_ptr<ViewModelBase>>& nested);

    Subscription _normalizeTimer;
    int _normalizePeriod = 0;
    bool _initialized = false;
    bool _disposed = false;
};

/// A screen's view model. Its view removes itself when either flag is raised.
class UiViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    StringProperty Title;
    BoolProperty ShouldClose;
    BoolProperty ShouldGoBack;

    /// For a form, this closes the whole stack; a back button binds `GoBack`.
    void Close();
    void GoBack();

protected:
    virtual void IsClosing() {}
};

class IViewModelWithState {
public:
    virtual ~IViewModelWithState() = default;

    virtual std::any RawState() const = 0;
    /// Empty gives a default record; a record of another type throws InvalidCast.
    virtual void SetRawState(const std::any& state) = 0;
};

namespace detail {
[[noreturn]] void FailState(const std::type_info& given, const std::type_info& wanted);
} // namespace detail

/// Gives a view model the record that its screen is opened with.
template <class ViewModel, class TState>
class WithState : public ViewModel, public IViewModelWithState {
public:
    using State = TState;

    /// What the opener handed over; it is there by the time of `Initialize`.
    State CurrentState{};

    std::any RawState() const override { return CurrentState; }
    void SetRawState(const std::any& state) override {
        const auto* typed = std::any_cast<State>(&state);
        if (!typed && state.has_value())
            detail::FailState(state.type(), typeid(State));
        CurrentState = typed ? *typed : State{};
    }
};

template <class TState>
using ViewModelWithState = WithState<ViewModelBase, TState>;

template <class TState>
using UiViewModelWithState = WithState<UiViewModel, TState>;

} // namespace backline
