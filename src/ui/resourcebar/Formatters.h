#pragma once

#include "platform/base/DateTime.h"

#include <string>

namespace backline {

class ILocalizer;

namespace TimerHelper {
/// A countdown in its two largest units, with days counted as hours.
std::string FormatTime(TimeSpan span, const ILocalizer& localizer);
} // namespace TimerHelper

namespace CurrencyHelper {
/// "999", "9,999", "12.3K", "1.0M". It truncates, so it never shows more than there is.
std::string FormatCurrency(int amount);
} // namespace CurrencyHelper

} // namespace backline
