/*
 * Answers the game's questions about its device, partly from the system and partly from kept
 * files. The device id is read from two sealed copies and made anew only when neither exists.
 * Languages are translated through one table that serves both directions. OpenUrl starts no
 * program: it checks the scheme, writes the link to a journal and shows a sheet.
 */
#include "platform/sdk/Device.h"

#include "platform/base/Files.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/sdk/Journal.h"
#include "platform/sdk/ServiceFiles.h"
#include "platform/sdk/StandInSheets.h"

#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace backline::sdk {
namespace {

constexpr std::string_view IdFile = "device-id";
constexpr Logger Log{"Device"};

/// Web pages, mail and the stores. A link may come from a text table, and any other kind could start a program.
bool IsOpenable(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos)
        return false;
    // Schemes ignore case, so "HTTPS" must pass as "https" does.
    const std::string scheme = ToLower(url.substr(0, colon));
    return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "market" || scheme == "itms-apps";
}

constexpr std::pair<std::string_view, std::string_view> Languages[] = {
    {"de", "German"}, {"en", "English"},    {"es", "Spanish"}, {"fr", "French"},
    {"hi", "Hindi"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"tr", "Turkish"},
};

std::string_view MessagesLocale() {
    // The order in which POSIX lets these variables override each other; an empty one counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

} // namespace

std::string Device::UniqueId() {
    // It is the only key to the player's account, so a damaged one is never quietly replaced by a new player's.
    const auto file = ServiceFile(IdFile);
    // The status of the link itself is asked first, so a folder name that is a link to nowhere is
    // refused too. A folder that is simply missing passes, as on a first run.
    if (std::error_code failure;
        std::filesystem::exists(std::filesystem::symlink_status(file.parent_path(), failure)) &&
        !std::filesystem::is_directory(file.parent_path(), failure))
        Throw(ExceptionType::Io,
              "{} is no folder: restore the folder of the device id, or delete it to begin a new band",
              file.parent_path().string());
    auto kept = ReadKeptToken(IdFile);
    // Checked before the text is used, because ReadKept fills in a text even when the copies
    // disagree.
    if (kept.Disagree)
        Throw(ExceptionType::Io,
              "The two copies of the device id, {} and {}, hold different ids: restore the right one in both, or "
              "delete both to begin a new band",
              file.string(), file.string() + ".copy");
    if (kept.Damaged)
        Throw(ExceptionType::Io,
              "Both copies of the device id in {} are damaged: restore {} or its copy, or delete both to begin a new "
              "band",
              ServiceFile(IdFile).parent_path().string(), IdFile);
    // No text and no damage means that neither file exists, so this is a new player.
    return kept.Text ? std::move(*kept.Text) : KeepNewToken(IdFile);
}

std::optional<std::string_view> Device::LanguageName(std::string_view code) {
    for (const auto& [known, name] : Languages) {
        if (known == code)
            return name;
    }
    return std::nullopt;
}

std::string_view Device::LanguageCode(std::string_view name) {
    // Searches the same table by its second column, the name.
    const auto known = std::ranges::find(Languages, name, &std::pair<std::string_view, std::string_view>::second);
    return known == std::end(Languages) ? "en" : known->first;
}

std::string Device::SystemLanguage() {
    const auto locale = MessagesLocale();
    // "fr_FR.UTF-8" is cut to "fr" and gives "French"; "C" has no separator, stays whole and gives
    // "Unknown".
    return std::string(LanguageName(locale.substr(0, locale.find_first_of("_.@"))).value_or("Unknown"));
}

int Device::ProcessorCount() {
    // The standard library may answer 0 when it cannot tell, and callers get at least 1.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int Device::ProcessorFrequency() {
    const auto kilohertz = TryReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").value_or("");
    // The system gives kilohertz: 2800000 becomes 2800. A file that cannot be read ends as 0.
    return ParseNumber<int>(Trim(kilohertz)).value_or(0) / 1000;
}

int Device::SystemMemorySize() {
    // The shift applies to the whole product: 4194304 pages of 4096 bytes make 16384 megabytes.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

Vibrator& Vibrator::Instance() {
    return RunGlobal<Vibrator>();
}

void OpenUrl(std::string_view url) {
    if (!IsOpenable(url))
        return Log.Error("Not a web, mail or store address, so it is not opened: {}", url);
    Journal("links").Write("open", {{"url", std::string(url)}});
    // The journal has the full link, while the sheet shows it up to the first "?"; without one,
    // all of it.
    const std::string withoutQuery(url.substr(0, url.find('?')));
    StandInSheets::Instance().Ask({.Kind = SheetKind::Link, .Subject = withoutQuery, .Outcomes = {"Close"}}, {});
}

} // namespace backline::sdk
