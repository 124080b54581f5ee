/*
 * Matches a language name against the supported list and falls back to the default, so callers
 * always get a name from that list.
 */
#include "core/localization/LocalizationHelper.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace backline {
namespace {

constexpr Logger Log{"LocalizationHelper"};

} // namespace

std::string LocalizationHelper::DetectBestSupportedLanguage(std::string_view lang2Detect) {
    // Both sides are lowered for the comparison, but the list's own spelling is returned: "FRENCH"
    // gives "French".
    const auto language = std::ranges::find(SupportedLanguages, ToLower(lang2Detect), ToLower);
    if (language != SupportedLanguages.end())
        return std::string(*language);
    Log.Info("Not found supported language on device. Use English as default.");
    return std::string(DefaultLanguage);
}

} // namespace backline
