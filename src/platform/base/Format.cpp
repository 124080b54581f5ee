/*
 * Turns numbers, dates, texts and booleans into text by format strings that arrive as data.
 * AppendFormat copies the literal stretches of a composite format and hands each braced item to
 * AppendItem, which finds the argument, has AppendValue write it and then pads it. AppendValue
 * sends a number with a format to AppendNumber, which lays out the digits by a NumberPicture,
 * taken from a standard letter or else from a custom pattern. Output goes straight onto the
 * caller's string, so what was appended before a throw stays there.
 */
#include "platform/base/Format.h"

#include "platform/base/Exception.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <cmath>

namespace backline {
namespace {

constexpr auto None = std::string_view::npos;

// How a number is laid out, whichever kind of format asked for it. Prefix and Suffix may refer
// into the format string, so a picture must not outlive it.
struct NumberPicture {
    std::string_view Prefix;
    std::string_view Suffix;
    int MinDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouped = false;
    // Multiplied in before rounding, so 0.256 under "P0" gives "26 %".
    int Scale = 1;
};

// Reads the first character, so the format must not be empty. Nothing means that it should be
// tried as a custom picture, as for "000", whose first character is no known letter.
std::optional<NumberPicture> StandardPicture(std::string_view format) {
    const auto precision = ParseNumber<int>(format.substr(1));
    if (format.size() > 1 && (!precision || *precision < 0 || *precision > 18))
        return std::nullopt;
    const int decimals = precision.value_or(2);
    switch (std::toupper(static_cast<unsigned char>(format[0]))) {
    case 'D':
        return NumberPicture{.MinDigits = precision.value_or(1)};
    case 'F':
        return NumberPicture{.MinDecimals = decimals, .MaxDecimals = decimals};
    case 'N':
        return NumberPicture{.MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = true};
    case 'P':
        return NumberPicture{.Suffix = " %", .MinDecimals = decimals, .MaxDecimals = decimals, .Scale = 100};
    default:
        return std::nullopt;
    }
}

NumberPicture CustomPicture(std::string_view format) {
    const auto first = format.find_first_of("0#");
    if (first == None)
        Throw(ExceptionType::Format, "\"{}\" is no number format", format);
    // The pattern runs from the first to the last '0' or '#'; what surrounds it is printed as it
    // stands. "0.##" asks for at least one whole digit and at most two decimals.
    const auto last = format.find_last_of("0#");
    const auto digits = format.substr(first, last - first + 1);
    const auto whole = digits.substr(0, digits.find('.'));
    const auto fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.Prefix = format.substr(0, first),
            .Suffix = format.substr(last + 1),
            .MinDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .MinDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .MaxDecimals = static_cast<int>(fraction.size()),
            .Grouped = whole.find(',') != None,
            .Scale = format.find('%') != None ? 100 : 1};
}

// Long double holds every 64-bit integer exactly.
void AppendNumber(std::string& text, long double value, std::string_view format) {
    const auto standard = StandardPicture(format);
    const NumberPicture picture = standard ? *standard : CustomPicture(format);
    // Shifting the decimals into an integer lets rounding carry into the whole part: 9.996 with
    // two decimals becomes 1000, then "10.00".
    const long double scaled = std::round(std::abs(value) * picture.Scale * std::pow(10.0L, picture.MaxDecimals));

    fmt::memory_buffer buffer;
    // Leading zeros leave enough digits for the split below: 0.05 under "0.##" is 5, printed as
    // "005", then cut into "0" and "05".
    fmt::format_to(std::back_inserter(buffer), "{:0{}.0f}", scaled,
                   std::max(1, picture.MinDigits + picture.MaxDecimals));
    const std::string_view digits(buffer.data(), buffer.size());
    auto whole = digits.substr(0, digits.size() - picture.MaxDecimals);
    auto fraction = digits.substr(whole.size());
    if (picture.MinDigits == 0 && whole == "0")
        whole = {};
    while (std::ssize(fraction) > picture.MinDecimals && fraction.back() == '0')
        fraction.remove_suffix(1);

    // Tested after rounding, so -0.4 under "0" reads "0" and not "-0".
    if (value < 0 && scaled != 0)
        text += '-';
    text += picture.Prefix;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come: 1234567 gets its commas where 6 and 3 remain, giving
        // "1,234,567".
        if (picture.Grouped && i > 0 && (whole.size() - i) % 3 == 0)
            text += ',';
        text += whole[i];
    }
    if (!fraction.empty())
        text.append(".").append(fraction);
    text += picture.Suffix;
}

void AppendItem(std::string& text, std::string_view item, std::span<const FormatArgument> arguments) {
    // The colon is looked for first, so the comma in "{0:##,#}" belongs to the picture and is not
    // taken for a width.
    const auto head = item.substr(0, item.find(':'));
    const auto comma = head.find(',');
    const auto index = ParseNumber<std::size_t>(Trim(head.substr(0, comma)));
    const auto width = comma == None ? 0 : ParseNumber<short>(Trim(head.substr(comma + 1)));
    if (!index || !width || *index >= arguments.size())
        Throw(ExceptionType::Format, "{{{}}} names no argument", item);

    const auto start = text.size();
    AppendValue(text, arguments[*index], item.substr(std::min(head.size() + 1, item.size())));
    // A positive width pads on the left and a negative one on the right, counted in bytes. A
    // longer value is never cut.
    if (const auto padding = std::abs(*width) - std::ssize(text) + static_cast<std::ptrdiff_t>(start); padding > 0)
        text.insert(*width > 0 ? start : text.size(), padding, ' ');
}

} // namespace

// Texts and booleans ignore the format. So do infinities and NaN, which have no digits to lay out.
void AppendValue(std::string& text, const FormatArgument& value, std::string_view format) {
    const auto append = [&]<class T>(const T& held) {
        if constexpr (std::same_as<T, std::string_view>)
            text += held;
        else if constexpr (std::same_as<T, bool>)
            text += held ? "True" : "False";
        else if constexpr (std::same_as<T, DateTime>)
            text += format.empty() ? held.ToString() : held.ToString(format);
        else if (format.empty() || !std::isfinite(static_cast<double>(held)))
            fmt::format_to(std::back_inserter(text), "{}", held);
        else
            AppendNumber(text, held, format);
    };
    std::visit(append, value.Value);
}

void AppendFormat(std::string& text, std::string_view format, std::span<const FormatArgument> arguments) {
    std::string_view rest = format;
    for (std::size_t at; (at = rest.find_first_of("{}")) != None;) {
        text += rest.substr(0, at);
        rest.remove_prefix(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest[0];
            rest.remove_prefix(2);
            continue;
        }
        const auto end = rest.find('}');
        // An end of 0 is a lone closing brace; none at all is an item left open.
        if (end == 0 || end == None)
            Throw(ExceptionType::Format, "Unbalanced braces in \"{}\"", format);
        AppendItem(text, rest.substr(1, end - 1), arguments);
        rest.remove_prefix(end + 1);
    }
    text += rest;
}

std::string FormatValue(const FormatArgument& value, std::string_view format) {
    std::string text;
    AppendValue(text, value, format);
    return text;
}

} // namespace backline
