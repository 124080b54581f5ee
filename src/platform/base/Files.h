#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backline {

/// Nothing when the file is absent or cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& file);
/// Throws Io.
std::string ReadFile(const std::filesystem::path& file);

enum class Durability { Flushed, Rebuildable };

/// Writes under a temporary name and renames, so a crash leaves the old file or the new. Makes the folders on the way.
/// Flushed returns once the bytes and the new name are on the disk, which a power cut would otherwise take back.
/// Throws Io.
void WriteFile(const std::filesystem::path& file, std::string_view bytes, Durability durability = Durability::Flushed);
/// The name under which a file is made before it is renamed into place, unique to the calling thread.
std::filesystem::path TemporaryName(const std::filesystem::path& file);
/// Renames, and returns once the new name is on the disk. Throws Io.
void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);
/// Removes what writes cut short by a crash left below the folder under their temporary names, and nothing else.
void RemoveLeftOvers(const std::filesystem::path& folder);

/// Moves a file or folder that cannot be used out of the way, to `<file>.damaged` or the first free
/// `<file>.damagedN`, and gives that name. Throws Io.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// Every file below the folder, sorted; only those with the extension (".xml") when one is given.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension = {});

/// True for a name from outside that stays below whatever folder it is appended to.
bool IsSafeRelativePath(std::string_view name);
/// As above, and without separators.
bool IsSafeFileName(std::string_view name);

/// The packer's output, which lies beside the program.
std::filesystem::path ContentDirectory();
/// Where the player's files live: $XDG_DATA_HOME/backline unless set otherwise.
const std::filesystem::path& DataDirectory();
void SetDataDirectory(const std::filesystem::path& folder);

/// A fresh folder that is removed with everything in it when this goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace backline
