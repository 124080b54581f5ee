#pragma once

#include "platform/reactive/Subscription.h"

#include <coroutine>
#include <functional>
#include <optional>

namespace backline {

/// Awaitable: resumes in the first later frame in which the condition holds. Let the condition capture only pointers
/// and numbers: GCC 12 destroys other captures twice inside a co_await expression.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}

    std::function<bool()> Condition;
};

WaitUntil WaitForFrame();
WaitUntil WaitForSeconds(double seconds);

/// A result that a callback delivers later: hand `Setter()` to the call, then `co_await` this for the value.
template <class T>
class AsyncResult {
public:
    auto Setter() const {
        return [value = _value](const T& result) { *value = result; };
    }
    const std::optional<T>& Value() const { return *_value; }

private:
    std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

/// A coroutine that runs across frames. It does nothing until it is given to `StartRoutine`. Make it a function, not
/// a capturing lambda, and pass it values, since its arguments must outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> ResumeWhen;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitUntil wait) {
            ResumeWhen = std::move(wait.Condition);
            return {};
        }

        template <class T>
        auto await_transform(const AsyncResult<T>& result) {
            struct Awaiter : std::suspend_always {
                const std::optional<T>* Value;
                T await_resume() const { return **Value; }
            };
            ResumeWhen = [result] { return result.Value().has_value(); };
            return Awaiter{{}, &result.Value()};
        }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine();

    /// Runs on if what it waits for has come. False once it has ended.
    bool Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

/// Runs the routine up to its first wait, then frame by frame until it ends or the subscription does.
Subscription StartRoutine(Routine routine);

} // namespace backline
