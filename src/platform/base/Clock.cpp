/*
 * Counts frames and their time, and tells the calendar time, either from the system clock or from
 * the frames alone. `BeginFrame` moves all of it on, and `Skip` shifts only the calendar.
 */
#include "platform/base/Clock.h"

#include "platform/base/Global.h"

#include <atomic>

namespace backline::Clock {
namespace {

std::atomic<std::int64_t> frame = 0;
double time = 0;
float deltaTime = 0;
std::atomic<bool> stepped = false;
// The whole calendar time when stepped, otherwise what has been skipped.
std::atomic<std::int64_t> calendarTicks = 0;

// The constant exists so that its initializer registers the reset.
const bool startsAfresh = OnStartAfresh([] {
    frame = 0;
    time = 0;
    deltaTime = 0;
    stepped = false;
    calendarTicks = 0;
});

} // namespace

std::int64_t Frame() {
    return frame;
}

double Time() {
    return time;
}

float DeltaTime() {
    return deltaTime;
}

DateTime UtcNow() {
    const TimeSpan own(calendarTicks.load());
    if (stepped)
        return {own};
    return DateTime::UnixEpoch() + std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch()) +
           own;
}

void BeginFrame(double seconds) {
    ++frame;
    time += seconds;
    deltaTime = static_cast<float>(seconds);
    // Otherwise the system clock moves by itself, and adding the frame would count it twice.
    if (stepped)
        Skip(FromSeconds(seconds));
}

void UseStepped(DateTime utcNow) {
    calendarTicks = utcNow.Ticks();
    stepped = true;
}

bool IsStepped() {
    return stepped;
}

// Works in both modes: the ticks are added either to the system's time or to the stepped date.
void Skip(TimeSpan span) {
    calendarTicks += span.count();
}

} // namespace backline::Clock
