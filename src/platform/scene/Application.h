#pragma once

#include "platform/reactive/Event.h"

/// The running program as the game sees it, and the frame as its host (the window, a playthrough, a test) drives it.
namespace backline::Application {

/// One whole frame, `seconds` after the last. `draw` runs after layout and before destroyed objects are deleted.
void RunFrame(double seconds, const std::function<void()>& draw = {});
/// Announces the quit, then destroys every object and service.
void Shutdown();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Whether the player asked for the developer's tools.
bool IsDeveloperMode();
void SetDeveloperMode(bool enabled);

/// Asks the host to stop after this frame.
const Event<>& Quitting();

/// Raised only on a change, so "resumed" always follows a real pause.
const Event<bool>& PauseChanged();
const Event<bool>& FocusChanged();
void SetPaused(bool paused);
void SetFocused(bool focused);

} // namespace backline::Application
