#pragma once

#include "platform/base/Files.h"
#include "platform/base/Json.h"

#include <functional>

namespace backline::sdk {

/// A file of the stand-in services. They lie apart from the preferences, and so outlive a wipe of those.
std::filesystem::path ServiceFile(std::string_view name);

/// Says whether a file's text is whole.
using Check = std::function<bool(std::string_view text)>;

/// The text of the service's file, or of its copy when the file is missing or damaged. Nothing when neither is there
/// and whole. One that is there but cannot be read, or that `isWhole` refuses, is set aside with a warning that names
/// it, and so is never written over. Throws Io when it cannot be set aside.
std::optional<std::string> ReadKept(std::string_view name, const Check& isWhole);
/// Writes the copy first and then the file, each to the disk, so that either holds the state whatever happens to the
/// other. Throws Io.
void WriteKept(std::string_view name, std::string_view text);

/// What a service keeps for the player, such as a purchase that is paid for and not yet consumed. A default T when
/// there is none. Throws Io as ReadKept.
template <class T>
T LoadServiceState(std::string_view name) {
    const auto text = ReadKept(name, [](std::string_view text) { return TryFromJson<T>(text).has_value(); });
    return text ? *TryFromJson<T>(*text) : T{};
}

template <class T>
void SaveServiceState(std::string_view name, const T& state) {
    WriteKept(name, ToJson(state, JsonFormatting::Indented));
}

/// A random token that is made on first use and then kept in that file. A damaged one is set aside for a new one.
std::string KeptToken(std::string_view name);
bool IsToken(std::string_view text);

} // namespace backline::sdk
