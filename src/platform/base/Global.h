#pragma once

#include <atomic>
#include <functional>

namespace backline {

/// The process's one T, made on first use and never destroyed, so that no static or late thread can outlive it. For
/// what the process keeps whatever runs in it: tables filled at start-up, caches, threads.
template <class T>
T& Global() {
    static T& instance = *new T();
    return instance;
}

/// Adds what returns a part of the process to how it began, for `StartAfresh`. True, so that a constant at namespace
/// scope can register it.
bool OnStartAfresh(std::function<void()> reset);

/// Returns the process to how it began, for a host that runs the game more than once in one process, as the tests do:
/// drops every `RunGlobal`, the newest first, then runs the resets of `OnStartAfresh`. Only on the main thread, and
/// only once nothing of the game is left running (after `Application::Shutdown`).
void StartAfresh();

namespace detail {
void* MakeRunGlobal(std::atomic<void*>& instance, void* (*make)(), void (*drop)(void*));
} // namespace detail

/// The one T of this run of the game, made on first use and dropped by `StartAfresh`: its next use makes a new one.
template <class T>
T& RunGlobal() {
    static constinit std::atomic<void*> instance = nullptr;
    if (void* made = instance.load(std::memory_order_acquire))
        return *static_cast<T*>(made);
    return *static_cast<T*>(detail::MakeRunGlobal(
        instance, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); }));
}

} // namespace backline
