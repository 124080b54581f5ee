/*
 * Converts moments between ticks, calendar fields, Unix seconds and text, reckoning from the Unix
 * epoch. `Parse` takes the date and time, the fraction and the zone off the text in that order and
 * answers in UTC. `ToIso` goes the other way by way of `ToString`.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Exception.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace backline {

using namespace std::chrono;

namespace {

// ".25" adds 200 ms and 50 ms. After seven digits the unit has shrunk to zero, so further ones are
// taken off the text but add nothing.
TimeSpan TakeFraction(std::string_view& text) {
    TimeSpan fraction{};
    if (!text.starts_with('.'))
        return fraction;
    text.remove_prefix(1);
    for (TimeSpan unit = 100ms; !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])); unit /= 10) {
        fraction += unit * (text[0] - '0');
        text.remove_prefix(1);
    }
    return fraction;
}

std::optional<TimeSpan> ParseZone(std::string_view text) {
    if (text.empty() || text == "Z")
        return TimeSpan{};
    unsigned hour = 0;
    unsigned minute = 0;
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') ||
        std::sscanf(std::string(text.substr(1)).c_str(), "%2u:%2u", &hour, &minute) != 2 || hour > 23 || minute > 59)
        return std::nullopt;
    // The sign covers the minutes too: "-03:30" is three and a half hours behind.
    return (hours(hour) + minutes(minute)) * (text[0] == '-' ? -1 : 1);
}

} // namespace

// Does not check its fields; `Parse` does so before it calls.
DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    const sys_days date = std::chrono::year(year) / month / day;
    return UnixEpoch() + date.time_since_epoch() + hours(hour) + minutes(minute) + seconds(second);
}

DateTime DateTime::FromUnixSeconds(std::int64_t count) {
    // Checked before the addition, as a far count could overflow when turned into ticks.
    if (count < Min().UnixSeconds() || count > Max().UnixSeconds())
        Throw(ExceptionType::OutOfRange, "{} seconds lie outside the years 1 to 9999", count);
    return UnixEpoch() + seconds(count);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // `sscanf` needs a terminating zero, which a view does not promise.
    const std::string terminated(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // `used` is set after the date and again after the time: "2024-03-05" gives 3 fields and 10,
    // and with "T06:07:08" it is 6 and 19. Four or five fields mean a time that breaks off, which
    // is refused.
    const int fields = std::sscanf(terminated.c_str(), "%4d-%2d-%2d%n%*1[T ]%2d:%2d:%2d%n", &year, &month, &day, &used,
                                   &hour, &minute, &second, &used);
    const auto within = [](int value, int limit) { return value >= 0 && value < limit; };
    if ((fields != 3 && fields != 6) || year < 1 || !(std::chrono::year(year) / month / day).ok() ||
        !within(hour, 24) || !within(minute, 60) || !within(second, 60))
        return std::nullopt;

    text.remove_prefix(used);
    const TimeSpan fraction = TakeFraction(text);
    const auto zone = ParseZone(text);
    if (!zone)
        return std::nullopt;
    // 12:00 at "+02:00" is 10:00 in UTC, so the zone is subtracted.
    return FromCalendar(year, month, day, hour, minute, second) + fraction - *zone;
}

std::int64_t DateTime::UnixSeconds() const {
    return duration_cast<seconds>(*this - UnixEpoch()).count();
}

year_month_day DateTime::Date() const {
    // Rounding down puts an hour before the epoch on 31 December 1969, where a plain cast would
    // give 1 January 1970.
    return sys_days(floor<days>(*this - UnixEpoch()));
}

// Uses the offset in force at that moment, and shifts nothing if the system cannot tell it. The
// result no longer counts from UTC.
DateTime DateTime::ToLocal() const {
    const std::time_t time = UnixSeconds();
    std::tm local{};
    return localtime_r(&time, &local) ? *this + seconds(local.tm_gmtoff) : *this;
}

std::string DateTime::ToIso() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // ".2500000" becomes ".25". For a whole second the point remains and shields the zeros of
    // "10:20:00" until it is removed too.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text + 'Z';
}

std::string DateTime::ToString(std::string_view pattern) const {
    const year_month_day date = Date();
    const hh_mm_ss time(TimeOfDay());
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern[0];
        // A run of one letter is one field, and its length the least number of digits: March is
        // "3" for "M" and "03" for "MM".
        const std::size_t width = std::min(pattern.find_first_not_of(letter), pattern.size());
        const auto append = [&](std::int64_t value) { text += fmt::format("{:0{}}", value, width); };
        switch (letter) {
        case 'y':
            append(width == 2 ? static_cast<int>(date.year()) % 100 : static_cast<int>(date.year()));
            break;
        case 'M':
            append(static_cast<unsigned>(date.month()));
            break;
        case 'd':
            append(static_cast<unsigned>(date.day()));
            break;
        case 'H':
            append(time.hours().count());
            break;
        case 'm':
            append(time.minutes().count());
            break;
        case 's':
            append(time.seconds().count());
            break;
        case 'f':
            // Here the run cuts instead of padding: 50 ms is "0500000", so "fff" gives "050".
            text += fmt::format("{:07}", time.subseconds().count()).substr(0, width);
            break;
        default:
            // Anything else, such as ':' or 'T', is copied as it stands.
            text.append(width, letter);
        }
        pattern.remove_prefix(width);
    }
    return text;
}

} // namespace backline
