#include "platform/sdk/ServiceFiles.h"

#include "platform/base/Crypto.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <array>

namespace backline::sdk {
namespace {

namespace fs = std::filesystem;

constexpr Logger Log{"ServiceFiles"};
constexpr std::size_t TokenBytes = 16;

/// The largest that a service's state can be.
constexpr std::uintmax_t LargestKeptFile = 1 << 20;
/// Begins the last line of a kept file, which holds the checksum of everything before it.
constexpr std::string_view SealMark = "\nsha256 ";

fs::path CopyOf(const fs::path& file) {
    return file.string() + ".copy";
}

std::string Sealed(std::string_view text) {
    return fmt::format("{}{}{}\n", text, SealMark, Sha256Hex(text));
}

/// One of the two files of what is kept.
struct Held {
    fs::path File;
    /// Whether anything has the name, even a link to nowhere.
    bool There = false;
    std::optional<std::string> Bytes;
    /// The text, when the file is sound.
    std::optional<std::string> Text;
    bool IsSealed = false;
};

Held Open(fs::path file, const Check& isWhole) {
    std::error_code failure;
    Held held{.File = std::move(file)};
    held.There = fs::exists(fs::symlink_status(held.File, failure));
    held.Bytes = held.There ? TryReadFile(held.File, LargestKeptFile) : std::nullopt;
    if (!held.Bytes)
        return held;
    const std::string_view bytes = *held.Bytes;
    const auto mark = bytes.rfind(SealMark);
    // A file of an older version has no checksum, and one that has lost its mark is seldom whole.
    const auto text = mark == std::string_view::npos ? bytes : bytes.substr(0, mark);
    held.IsSealed = mark != std::string_view::npos && bytes == Sealed(text);
    if ((held.IsSealed || mark == std::string_view::npos) && isWhole(text))
        held.Text = std::string(text);
    return held;
}

void SetAsideWithWarning(const fs::path& file) {
    Log.Warn("{} could not be read, and was set aside as {}", file.string(), SetAside(file).string());
}

} // namespace

fs::path ServiceFile(std::string_view name) {
    return DataDirectory() / "services" / name;
}

Kept ReadKept(std::string_view name, const Check& isWhole) {
    const auto file = ServiceFile(name);
    const std::array held{Open(file, isWhole), Open(CopyOf(file), isWhole)};
    // A text with a checksum is trusted over one without, and the file over its copy.
    const auto trust = [](const Held& one) { return one.Text ? 1 + one.IsSealed : 0; };
    const Held& best = *std::ranges::max_element(held, {}, trust);
    if (!best.Text)
        return {.Damaged = std::ranges::any_of(held, &Held::There)};

    auto text = *best.Text;
    if (held[0].Text && held[1].Text && held[0].Text != held[1].Text)
        return {.Text = std::move(text), .Disagree = true};
    for (const Held& one : held) {
        if (one.There && !one.Text)
            SetAsideWithWarning(one.File);
    }
    const auto sealed = Sealed(text);
    if (std::ranges::any_of(held, [&](const Held& one) { return one.Bytes != sealed; }))
        WriteKept(name, text);
    return {.Text = std::move(text)};
}

void WriteKept(std::string_view name, std::string_view text, Durability durability) {
    const auto file = ServiceFile(name);
    const auto bytes = Sealed(text);
    for (const auto& each : {CopyOf(file), file}) {
        WriteFile(each, bytes, durability);
        // It may open the player's account, so other users of the computer may not read it.
        fs::permissions(each, fs::perms::owner_read | fs::perms::owner_write);
    }
}

void SetAsideKept(std::string_view name) {
    const auto file = ServiceFile(name);
    for (const auto& each : {file, CopyOf(file)}) {
        if (std::error_code failure; fs::exists(fs::symlink_status(each, failure)))
            SetAsideWithWarning(each);
    }
}

bool IsToken(std::string_view text) {
    return text.size() == 2 * TokenBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

Kept ReadKeptToken(std::string_view name) {
    auto kept = ReadKept(name, [](std::string_view text) { return IsToken(Trim(text)); });
    if (kept.Text)
        kept.Text = std::string(Trim(*kept.Text));
    return kept;
}

std::string KeepNewToken(std::string_view name) {
    auto token = RandomHex(TokenBytes);
    WriteKept(name, token);
    return token;
}

std::string KeptToken(std::string_view name) {
    auto kept = ReadKeptToken(name);
    if (kept.Damaged)
        SetAsideKept(name);
    return kept.Text ? std::move(*kept.Text) : KeepNewToken(name);
}

} // namespace backline::sdk
