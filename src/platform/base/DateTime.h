#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backline {

/// A length of time in ticks of 100 ns. Whole std::chrono durations convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

constexpr TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

/// A calendar time, counted from the first of January of year 1. It is UTC unless it came from `ToLocal`.
/// The default value is the smallest date.
struct DateTime {
    TimeSpan SinceYearOne{};

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return {TimeSpan(3'155'378'975'999'999'999)}; }
    static constexpr DateTime UnixEpoch() { return {std::chrono::days(719'162)}; }
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Throws OutOfRange outside the years 1 to 9999.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// ISO 8601, with optional time, fraction and zone.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return SinceYearOne.count(); }
    std::int64_t UnixSeconds() const;
    std::chrono::year_month_day Date() const;
    TimeSpan TimeOfDay() const { return SinceYearOne % std::chrono::days(1); }
    DateTime ToLocal() const;
    /// "2021-02-03T09:05:07.042Z", without the fraction when it is zero.
    std::string ToIso() const;
    /// The pattern knows yyyy, yy, MM, M, dd, d, HH, H, mm, ss and runs of f.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;
    friend constexpr DateTime operator+(DateTime time, TimeSpan span) { return {time.SinceYearOne + span}; }
    friend constexpr DateTime operator-(DateTime time, TimeSpan span) { return {time.SinceYearOne - span}; }
    friend constexpr TimeSpan operator-(DateTime to, DateTime from) { return to.SinceYearOne - from.SinceYearOne; }
};

} // namespace backline
