#pragma once

#include "platform/base/Exception.h"
#include "platform/base/Numbers.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Component.h"

#include <deque>

namespace backline {

/// Keeps inactive objects for reuse, first in, first out. T is `Object` or a component. The scene owns the instances,
/// idle or rented: the pool only remembers the idle ones, and passes over those that were destroyed meanwhile.
template <class T>
class ObjectPool {
public:
    static constexpr int MaxPoolCount = std::numeric_limits<int>::max();

    virtual ~ObjectPool() = default;

    int Count() const { return static_cast<int>(_idle.size()); }

    T& Rent() {
        RequireUsable();
        T* instance = nullptr;
        while (!instance)
            instance = _idle.empty() ? &CreateInstance() : TakeOldest();
        OnBeforeRent(*instance);
        return *instance;
    }

    void Return(T& instance) {
        RequireUsable();
        if (Count() + 1 == MaxPoolCount)
            Throw(ExceptionType::InvalidOperation, "Reached Max PoolSize");
        OnBeforeReturn(instance);
        _idle.emplace_back(instance);
    }

    void Clear(bool callOnBeforeRent = false) { Shrink(0, 0, callOnBeforeRent); }

    /// Destroys the oldest idle instances until that share of them is left, but no fewer than `minSize`.
    void Shrink(float instanceCountRatio, int minSize, bool callOnBeforeRent = false) {
        const auto share = static_cast<int>(static_cast<float>(Count()) * Clamp01(instanceCountRatio));
        while (Count() > std::max(share, minSize)) {
            T* instance = TakeOldest();
            if (!instance)
                continue;
            if (callOnBeforeRent)
                OnBeforeRent(*instance);
            OnClear(*instance);
        }
    }

    Subscription StartShrinkTimer(double checkInterval, float instanceCountRatio, int minSize,
                                  bool callOnBeforeRent = false) {
        return Scheduler::Interval(
            checkInterval, _lifetime.Guard([=, this] { Shrink(instanceCountRatio, minSize, callOnBeforeRent); }));
    }

    /// Makes at most `threshold` instances a frame until `preloadCount` are idle. It ends with the pool.
    void PreloadAsync(int preloadCount, int threshold, std::function<void()> completed = {},
                      std::function<void(const Exception&)> failed = {}) {
        if (Count() >= preloadCount) {
            if (completed)
                completed();
            return;
        }
        try {
            Preload(std::clamp(threshold, 1, preloadCount - Count()));
            _lifetime += Scheduler::NextFrame([=, this] { PreloadAsync(preloadCount, threshold, completed, failed); });
        } catch (const std::exception& failure) {
            if (!failed)
                throw;
            failed(Exception::From(failure));
        }
    }

    void Dispose() {
        Clear();
        _lifetime.Clear();
        _isDisposed = true;
    }

protected:
    virtual T& CreateInstance() = 0;
    virtual void OnBeforeRent(T& instance) { ObjectOf(instance).SetActive(true); }
    virtual void OnBeforeReturn(T& instance) { ObjectOf(instance).SetActive(false); }
    virtual void OnClear(T& instance) { ObjectOf(instance).Destroy(); }

    void Preload(int count) {
        for (int i = 0; i < count; ++i)
            Return(CreateInstance());
    }

private:
    static Object& ObjectOf(Object& instance) { return instance; }
    static Object& ObjectOf(Component& instance) { return instance.Owner(); }

    /// Null when it has been destroyed.
    T* TakeOldest() {
        T* instance = _idle.front().Get();
        _idle.pop_front();
        return instance && !ObjectOf(*instance).IsDestroyed() ? instance : nullptr;
    }

    void RequireUsable() const {
        if (_isDisposed)
            Throw(ExceptionType::Disposed, "ObjectPool was already disposed.");
    }

    std::deque<Handle<T>> _idle;
    bool _isDisposed = false;
    Lifetime _lifetime;
};

template <class T>
using ComponentPool = ObjectPool<T>;
using GameObjectPool = ObjectPool<Object>;

} // namespace backline
