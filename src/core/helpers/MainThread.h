#pragma once

#include <functional>

/// Puts work onto the main thread, from any thread. An exception from an action is logged and reaches no caller.
namespace backline::MainThread {

/// Throws unless it is called on the main thread. The dispatcher itself belongs to the frame loop.
void Init();
/// Runs the action inside the call when that is on the main thread, else in a later frame.
void Dispatch(std::function<void()> action);
/// Never runs the action inside the call.
void DispatchOnNextFrame(std::function<void()> action);

} // namespace backline::MainThread
