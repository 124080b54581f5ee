/*
 * Converts between units of time, Unix time and local date-times. The larger units are built on
 * the smaller ones, down to minutes, and all results are int, so 3551 weeks would already overflow
 * as seconds. The conversions relative to now read the clock on each call.
 */
#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace backline {

inline namespace DateTimeExtensions {

inline std::int64_t ToUnixTime(DateTime utc) {
    return utc.UnixSeconds();
}

inline DateTime FromUnixTime(std::int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
}

} // namespace DateTimeExtensions

/// Durations from one unit to another, and times on the player's own clock.
namespace TimeUtils {

inline int SecondsToMilliseconds(float seconds) {
    return RoundToInt(seconds * 1000.0f);
}

constexpr int SecondsToMilliseconds(int seconds) {
    return seconds * 1000;
}

constexpr int MinutesToSeconds(int minutes) {
    return minutes * 60;
}

constexpr int HoursToSeconds(int hours) {
    return MinutesToSeconds(hours * 60);
}

constexpr int DaysToSeconds(int days) {
    return HoursToSeconds(days * 24);
}

constexpr int WeeksToSeconds(int weeks) {
    return DaysToSeconds(weeks * 7);
}

inline DateTime ToDateTime(int secondsFromNow) {
    return Clock::UtcNow().ToLocal() + std::chrono::seconds(secondsFromNow);
}

inline int ToSecondsFromNow(DateTime local) {
    // The fraction is cut off toward zero before the conversion: 1.9 seconds gives 1, and -1.9
    // gives -1.
    return RoundToInt(std::trunc(TotalSeconds(local - Clock::UtcNow().ToLocal())));
}

inline DateTime UnixTimestampMillisToDateTime(std::int64_t milliseconds) {
    // Whole seconds and the rest are added separately to keep the milliseconds: 1500 becomes 1 s
    // plus 500 ms.
    return (FromUnixTime(milliseconds / 1000) + std::chrono::milliseconds(milliseconds % 1000)).ToLocal();
}

} // namespace TimeUtils
} // namespace backline
