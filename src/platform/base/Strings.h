#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backline {

std::string_view Trim(std::string_view text);
/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Nothing unless the whole text is a number that T can hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace backline
