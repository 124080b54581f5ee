#include "platform/sdk/ServiceFiles.h"

#include "platform/base/Crypto.h"
#include "platform/base/Log.h"

namespace backline::sdk {
namespace {

namespace fs = std::filesystem;

constexpr Logger Log{"ServiceFiles"};
constexpr std::size_t TokenBytes = 16;

fs::path CopyOf(const fs::path& file) {
    return file.string() + ".copy";
}

/// The file's text, when it is there and whole. One that is there but is no file that can be read, such as a folder
/// or a link to nowhere, or that is not whole, is set aside.
std::optional<std::string> ReadOrSetAside(const fs::path& file, const Check& isWhole) {
    std::error_code failure;
    if (!fs::exists(fs::symlink_status(file, failure)))
        return std::nullopt;
    auto text = fs::is_regular_file(fs::status(file, failure)) ? TryReadFile(file) : std::nullopt;
    if (text && isWhole(*text))
        return text;
    Log.Warn("{} could not be read, and was set aside as {}", file.string(), SetAside(file).string());
    return std::nullopt;
}

} // namespace

fs::path ServiceFile(std::string_view name) {
    return DataDirectory() / "services" / name;
}

std::optional<std::string> ReadKept(std::string_view name, const Check& isWhole) {
    const auto file = ServiceFile(name);
    // The copy is looked at even when the file is whole, so that a damaged one is set aside rather than written over.
    auto text = ReadOrSetAside(file, isWhole);
    auto copy = ReadOrSetAside(CopyOf(file), isWhole);
    return text ? text : copy;
}

void WriteKept(std::string_view name, std::string_view text) {
    const auto file = ServiceFile(name);
    WriteFile(CopyOf(file), text);
    WriteFile(file, text);
}

bool IsToken(std::string_view text) {
    return text.size() == 2 * TokenBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string KeptToken(std::string_view name) {
    const auto file = ServiceFile(name);
    if (const auto kept = ReadOrSetAside(file, [](std::string_view text) { return IsToken(Trim(text)); }))
        return std::string(Trim(*kept));

    const auto token = RandomHex(TokenBytes);
    WriteFile(file, token);
    // It opens the player's account, so other users of the computer may not read it.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    return token;
}

} // namespace backline::sdk
