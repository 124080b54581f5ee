#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/Enum.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace backline {

/// One argument of `Format`. It only refers to a text, so it must not outlive it.
struct FormatArgument {
    std::variant<std::string_view, bool, std::int64_t, float, double, DateTime> Value;

    template <class T>
    FormatArgument(const T& value) {
        if constexpr (NamedEnum<T>) {
            if (const auto name = EnumName(value); name.empty())
                Value = static_cast<std::int64_t>(value);
            else
                Value = name;
        } else if constexpr (std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) {
            Value = static_cast<std::int64_t>(value);
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            Value = std::string_view(value);
        } else {
            Value = value;
        }
    }
};

/// Appends one value. Numbers know "F1", "N0", "D2", "P0" and pictures such as "000", "##,#" and "0.##"; dates know
/// the patterns of `DateTime::ToString`. Booleans read "True" and "False". A number allocates only to grow `text`.
void AppendValue(std::string& text, const FormatArgument& value, std::string_view format = {});
/// Appends a composite format with its "{0}", "{1:000}" and "{2,5}" filled in. Throws Format when it is malformed.
void AppendFormat(std::string& text, std::string_view format, std::span<const FormatArgument> arguments);

std::string FormatValue(const FormatArgument& value, std::string_view format = {});

/// Composite formatting, for formats that are data: localized texts and template fields. Code uses fmt.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    std::string text;
    AppendFormat(text, format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
    return text;
}

} // namespace backline
