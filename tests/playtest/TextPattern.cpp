/*
 * Lets a script's English text check work while the game shows another language. The expression is
 * searched for in the built-in English texts, and the translations under the matching keys are
 * turned into regular expressions. The resulting pattern accepts a text in which at least one of
 * them is found.
 */
#include "playtest/TextPattern.h"

#include "core/localization/ILocalizer.h"
#include "core/localization/LocalizationHelper.h"
#include "model/contracts/ILocalSettings.h"
#include "platform/base/Json.h"
#include "platform/base/ServiceContainer.h"
#include "platform/scene/Resources.h"
#include "playtest/Step.h"

#include <regex>

namespace backline {
namespace {

/// Every text of a language, as the game has them before the server's corrections.
TextTable BuiltInTexts(std::string_view language) {
    const auto asset = Resources::TryLoad<TextAsset>(fmt::format("Loc/{}_builtin.json", ToLower(language)));
    auto table = asset ? TryFromJson<TextTable>(asset->Text) : std::nullopt;
    if (!table)
        FailStep("there are no texts in {}", language);
    return std::move(*table);
}

/// A text of a table as a pattern: its placeholders match anything.
std::string TranslationPattern(std::string_view text) {
    std::string pattern;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A doubled brace stands for one literal brace, and has to be tested before placeholders:
        // `{{x}}` becomes `\{x\}`, while `{0} of {1}` becomes `.* of .*`.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            pattern += '\\';
            pattern += text[++i];
        } else if (const auto close = text.find('}', i); c == '{' && close != std::string_view::npos) {
            pattern += ".*";
            i = close;
        } else {
            // A brace that opens no placeholder arrives here too and is escaped like other special
            // characters: `(max.)` becomes `\(max\.\)`.
            if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos)
                pattern += '\\';
            pattern += c;
        }
    }
    return pattern;
}

} // namespace

Pattern MakeTextPattern(const std::string& expression) {
    const std::string language = Resolve<ILocalSettings>().PreferredLanguage();
    if (language == LocalizationHelper::DefaultLanguage)
        return MakePattern(expression);
    const std::regex english(expression, std::regex::icase);
    const TextTable shown = BuiltInTexts(language);
    std::vector<std::regex> translations;
    for (const auto& [key, text] : BuiltInTexts(LocalizationHelper::DefaultLanguage)) {
        // A key that the shown language lacks is passed over.
        if (const auto translation = shown.find(key); translation != shown.end() && std::regex_search(text, english))
            translations.emplace_back(TranslationPattern(translation->second), std::regex::icase);
    }
    if (translations.empty())
        return MakePattern(expression);
    // The compiled expressions move into the closure, so the pattern outlives this call and
    // compiles nothing when it is used.
    return [translations = std::move(translations)](const std::string& text) {
        return std::ranges::any_of(translations,
                                   [&](const std::regex& translation) { return std::regex_search(text, translation); });
    };
}

} // namespace backline
