#pragma once

#include <functional>

namespace backline {

class UserReadGuard;

/// The refresh queue. Once a frame, after every update, it runs all that waits under one read guard, so that views
/// see one state of the player's data.
namespace UserThread {

using Action = std::function<void(const UserReadGuard&)>;

/// Starts the drain, as the first `Enqueue` would.
void Initialize();
/// Ends it, and drops what is waiting.
void Dispose();
/// What is enqueued during a drain runs in the same drain.
void Enqueue(Action action);
/// An exception stops the drain; the remaining actions wait for the next.
void UpdateViewModelActions();

} // namespace UserThread
} // namespace backline
