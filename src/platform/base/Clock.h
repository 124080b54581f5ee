#pragma once

#include "platform/base/DateTime.h"

#include <cstdint>

/// The one source of time for frames, timers, tweens, audio and the calendar.
namespace backline::Clock {

/// The number of the running frame; 0 before the first.
std::int64_t Frame();
/// Seconds from the start to the beginning of the running frame.
double Time();
/// The length of the last frame, never clamped.
float DeltaTime();
/// Any thread may ask.
DateTime UtcNow();

/// Begins a frame that comes `seconds` after the last. The frame loop calls it.
void BeginFrame(double seconds);

/// From now on the calendar starts at `utcNow` and moves only with the frames, and audio renders off line.
void UseStepped(DateTime utcNow);
bool IsStepped();
/// Moves the calendar alone, as if the player had been away.
void Skip(TimeSpan span);

} // namespace backline::Clock
