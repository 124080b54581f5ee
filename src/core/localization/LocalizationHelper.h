#pragma once

#include <array>
#include <string>
#include <string_view>

namespace backline::LocalizationHelper {

inline constexpr std::array<std::string_view, 12> SupportedLanguages = {
    "English",    "French", "Italian", "German",   "Spanish", "Portuguese",
    "Indonesian", "Hindi",  "Korean",  "Japanese", "Turkish", "Russian"};
inline constexpr std::string_view DefaultLanguage = SupportedLanguages.front();

/// The supported language of that English name, else the default.
std::string DetectBestSupportedLanguage(std::string_view lang2Detect);

} // namespace backline::LocalizationHelper
