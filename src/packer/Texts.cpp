/*
 * Reads the tab-separated texts of each language, compares the translations with the English
 * texts, and writes one JSON table per language to two places. Tables are keyed by the lower-case
 * key while they are compared, but the output uses the English spelling. A bad line or entry is
 * reported and left out, and the work goes on, so that one run can list many faults.
 */
#include "packer/Texts.h"

#include "core/localization/ILocalizer.h"
#include "core/localization/LocalizationHelper.h"
#include "packer/Pack.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/sdk/Device.h"

namespace backline {
namespace {

namespace fs = std::filesystem;

// One line of a table. The key keeps its written spelling here, for messages and for the output.
struct Entry {
    std::string Key;
    std::string Text;
    /// "file:line".
    std::string Where;
};

/// By key in lower case, since that is how the game tells keys apart.
using Entries = std::map<std::string, Entry>;
using Languages = std::map<std::string, Entries>;

// Turns a written \n, \t or doubled backslash into the one character it stands for. Any other
// backslash stays as it is.
std::string Unescape(std::string_view written) {
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const auto pair = written.substr(i, 2);
        const bool escaped = pair == "\\n" || pair == "\\t" || pair == "\\\\";
        // Steps onto the second character of an escape. For a doubled backslash `written[i]` is
        // then the one to keep, and because both are used up, a following "n" is plain text and
        // not a line break.
        i += escaped;
        text += pair == "\\n" ? '\n' : pair == "\\t" ? '\t' : written[i];
    }
    return text;
}

/// Each "{0}" and "{1:N0}" as it is written. Doubled braces are literal.
std::set<std::string_view> Placeholders(std::string_view text) {
    // A set, so a translation may reorder or repeat placeholders. The views point into `text`,
    // which must outlive them.
    std::set<std::string_view> found;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        text.remove_prefix(open);
        // In "{0}!" the brace closes at index 2, which gives a length of 3. Without a closing
        // brace the search yields `npos`, the minimum is the last index, and the whole rest counts
        // as the placeholder.
        const auto length = text.starts_with("{{") ? 2 : std::min(text.find('}'), text.size() - 1) + 1;
        if (!text.starts_with("{{"))
            found.insert(text.substr(0, length));
        text.remove_prefix(length);
    }
    return found;
}

void ReadTable(Pack& pack, const fs::path& file, Entries& entries) {
    // Files with Windows line ends would otherwise keep a carriage return at the end of each text.
    const auto contents = ReplaceAll(ReadFile(file), "\r", "");
    int number = 0;
    for (const auto characters : std::views::split(contents, '\n')) {
        const std::string_view line(characters.begin(), characters.end());
        // Counts before blank lines and comments are skipped, so that the number matches the line
        // in an editor.
        const auto where = fmt::format("{}:{}", pack.Describe(file), ++number);
        if (Trim(line).empty() || line.starts_with('#'))
            continue;
        const auto tab = line.find('\t');
        const auto key = Trim(line.substr(0, tab));
        if (tab == std::string_view::npos || key.empty()) {
            pack.Fail(where + ": expected a key, a tab and a text");
            continue;
        }
        // The text is what follows the first tab, untrimmed and with any further tabs. `emplace`
        // keeps the earlier entry when the key exists, and `first` then tells where that one
        // stands.
        const auto [first, added] =
            entries.emplace(ToLower(key), Entry{std::string(key), Unescape(line.substr(tab + 1)), where});
        if (!added)
            pack.Fail(fmt::format("{}: the key \"{}\" is already at {}", where, key, first->second.Where));
    }
}

Languages ReadLanguages(Pack& pack) {
    Languages languages;
    const auto folder = pack.Content() / "texts";
    for (const auto& file : ListFiles(folder, ".tsv")) {
        // The first folder below "texts" is the language code: "texts/de/shop.tsv" gives "de".
        // Files of one language share one table, so a key repeated across them is found too.
        const std::string code = *file.lexically_relative(folder).begin();
        if (const auto language = sdk::Device::LanguageName(code))
            ReadTable(pack, file, languages[std::string(*language)]);
        else
            pack.Fail(fmt::format("{}:1: \"{}\" is not the code of a supported language", pack.Describe(file), code));
    }
    return languages;
}

// Also used for English itself, which then matches its own keys and placeholders.
TextTable Translate(Pack& pack, const Entries& english, const Entries& translation) {
    TextTable table;
    for (const auto& [id, entry] : translation) {
        const auto original = english.find(id);
        if (original == english.end())
            pack.Fail(fmt::format("{}: the English texts have no key \"{}\"", entry.Where, entry.Key));
        else if (Placeholders(entry.Text) != Placeholders(original->second.Text))
            pack.Fail(fmt::format("{}: the placeholders differ from those at {}", entry.Where, original->second.Where));
        else
            table[original->second.Key] = entry.Text;
    }
    return table;
}

// Indexing adds an empty table for a language without files, which is why `languages` is not
// const. Such a language then lacks each English key. There is one fault per key, naming the
// languages that lack it.
void RequireTranslations(Pack& pack, const Entries& english, Languages& languages) {
    for (const auto& [id, entry] : english) {
        std::vector<std::string_view> lacking;
        for (const auto language : LocalizationHelper::SupportedLanguages) {
            if (!languages[std::string(language)].contains(id))
                lacking.push_back(sdk::Device::LanguageCode(language));
        }
        if (!lacking.empty())
            pack.Fail(fmt::format("{}: \"{}\" is missing in {}", entry.Where, entry.Key, fmt::join(lacking, ", ")));
    }
}

const PackStep step(PackStage::Convert, PackTexts);

} // namespace

void PackTexts(Pack& pack) {
    auto languages = ReadLanguages(pack);
    // This reference stays valid while RequireTranslations adds languages, because inserting into
    // a `std::map` does not move its elements.
    const Entries& english = languages[std::string(LocalizationHelper::DefaultLanguage)];
    for (const auto& [id, entry] : english)
        pack.Check().Declare(ContentCheck::TextKey, entry.Key);
    RequireTranslations(pack, english, languages);

    // Both tables are whole: the built-in one so that no screen can come too early for its texts, the downloaded one so
    // that the server can correct any of them.
    for (const auto language : LocalizationHelper::SupportedLanguages) {
        const auto json = ToJson(Translate(pack, english, languages[std::string(language)]));
        pack.Write(fmt::format("resources/Loc/{}_builtin.json", ToLower(language)), json);
        pack.Write(fmt::format("bundles/texts/{}_server.json", ToLower(language)), json);
    }
}

} // namespace backline
