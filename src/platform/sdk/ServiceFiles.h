#pragma once

#include "platform/base/Files.h"
#include "platform/base/Json.h"

#include <functional>

namespace backline::sdk {

/// A file of the stand-in services. They lie apart from the preferences, and so outlive a wipe of those.
std::filesystem::path ServiceFile(std::string_view name);

/// Says whether a file's text is whole.
using Check = std::function<bool(std::string_view text)>;

/// What is kept under a name.
struct Kept {
    /// The text of the file, or of its copy when the file is missing or damaged, or lacks the checksum that the copy
    /// has.
    std::optional<std::string> Text;
    /// Neither the file nor its copy is sound, though one of them is there. Both are then left as they are.
    bool Damaged = false;
    /// The file and its copy are each whole and hold different texts. Both are then left as they are, and the text is
    /// the more trusted one's.
    bool Disagree = false;
};

/// The file and its copy each end in a checksum, so that even one changed character is seen. One that is there but
/// cannot be read, fails its checksum or is refused by `isWhole` is set aside with a warning that names it, and written
/// again from the other; one that an earlier version wrote without a checksum is taken when `isWhole` accepts it, and
/// written again with one. Two that are each whole and disagree are left as they are. Throws Io when what is damaged
/// cannot be set aside or written again.
Kept ReadKept(std::string_view name, const Check& isWhole);
/// Writes the copy first and then the file, each to the disk unless it is Rebuildable, so that either holds the state
/// whatever happens to the other. Only the player may read them. Throws Io.
void WriteKept(std::string_view name, std::string_view text, Durability durability = Durability::Flushed);
/// Sets the file and its copy aside, each with a warning that names it. Throws Io.
void SetAsideKept(std::string_view name);

/// What a service keeps for the player, such as a purchase that is paid for and not yet consumed. A default T when
/// there is none, or when both of its files are damaged, which are then set aside. Throws Io as ReadKept.
template <class T>
T LoadServiceState(std::string_view name) {
    const auto kept = ReadKept(name, [](std::string_view text) { return TryFromJson<T>(text).has_value(); });
    if (kept.Damaged)
        SetAsideKept(name);
    return kept.Text ? *TryFromJson<T>(*kept.Text) : T{};
}

template <class T>
void SaveServiceState(std::string_view name, const T& state, Durability durability = Durability::Flushed) {
    WriteKept(name, ToJson(state, JsonFormatting::Indented), durability);
}

bool IsToken(std::string_view text);
/// A token kept as ReadKept keeps it, without the spaces around it.
Kept ReadKeptToken(std::string_view name);
/// Makes a random token and keeps it under that name. Throws Io.
std::string KeepNewToken(std::string_view name);
/// The token kept under that name, or a new one when there is none. A damaged one is set aside for a new one.
std::string KeptToken(std::string_view name);

} // namespace backline::sdk
