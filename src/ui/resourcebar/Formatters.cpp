/*
 * Shortens time spans and currency amounts to texts that fit a narrow bar.
 */
#include "ui/resourcebar/Formatters.h"

#include "core/localization/ILocalizer.h"
#include "platform/base/Format.h"

#include <fmt/format.h>

namespace backline {

std::string TimerHelper::FormatTime(TimeSpan span, const ILocalizer& localizer) {
    // Hours are not wrapped at 24, unlike the minutes and seconds at 60: one day, 2 hours and 5
    // minutes gives 26 and 5.
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(span).count();
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(span).count() % 60;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count() % 60;
    if (hours > 0)
        return Format(localizer.Get("TF_TimeFormat_hmm"), hours, minutes);
    if (minutes > 0)
        return Format(localizer.Get("TF_TimeFormat_mss"), minutes, seconds);
    return Format(localizer.Get("TF_TimeFormat_s"), seconds);
}

std::string CurrencyHelper::FormatCurrency(int amount) {
    // Up to 9,999 the amount is written in full, and a negative one shows as 0.
    if (amount < 10'000)
        return FormatValue(std::max(amount, 0), "N0");
    const auto [unit, suffix] = amount < 1'000'000       ? std::pair(1'000, 'K')
                                : amount < 1'000'000'000 ? std::pair(1'000'000, 'M')
                                                         : std::pair(1'000'000'000, 'B');
    // Dividing by a tenth of the unit avoids multiplying the amount, which could overflow an int.
    // 12,345 / 100 is 123, hence 12.3K; 999,999 gives 999.9K and is not rounded up to the next
    // unit.
    const int tenths = amount / (unit / 10);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
}

} // namespace backline
