#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace backline {

/// More than any file that the game writes or ships, for a reader whose kind of file sets no lower limit.
inline constexpr std::uintmax_t LargestFile = std::uintmax_t{256} << 20;

/// The bytes of a regular file, or of one that a link leads to, of at most `limit` bytes. Nothing when it is absent or
/// cannot be read, when it is larger, and when it is anything else, such as a folder, a device or a pipe: none of those
/// is read, so none can hold the caller up or fill its memory.
std::optional<std::string> TryReadFile(const std::filesystem::path& file, std::uintmax_t limit = LargestFile);
/// As TryReadFile, and throws Io, saying why, where that gives nothing.
std::string ReadFile(const std::filesystem::path& file, std::uintmax_t limit = LargestFile);

/// As open(2), and so that the open itself cannot wait, as it would for a pipe with nothing at its other end: only a
/// regular file, or a folder opened to read, is kept open, and then as the flags ask. Anything else gives -1 with errno
/// ENXIO, which the system gives too for some of them, such as a pipe that nothing reads. Every file of the game's and
/// of its database is opened so.
int OpenWithoutWaiting(const char* file, int flags, mode_t mode = 0);

/// Closes the descriptor that it holds, if any.
struct Descriptor {
    explicit Descriptor(int value) : Value(value) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Value;
};

enum class Durability { Flushed, Rebuildable };

/// Writes under a temporary name and renames, so a crash leaves the old file or the new. Makes the folders on the way.
/// Flushed returns once the bytes and the new name are on the disk, which a power cut would otherwise take back.
/// Throws Io.
void WriteFile(const std::filesystem::path& file, std::string_view bytes, Durability durability = Durability::Flushed);
/// Appends the bytes, making the file and the folders on the way. Whatever is at its name and is not a regular file,
/// such as a pipe or a folder, is first set aside as SetAside does, without a word. Throws Io, or DiskFull.
void AppendToFile(const std::filesystem::path& file, std::string_view bytes);
/// The name under which a file is made before it is renamed into place, unique to the calling thread.
std::filesystem::path TemporaryName(const std::filesystem::path& file);
/// Renames, and returns once the new name is on the disk. Throws Io.
void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);
/// Removes what writes cut short by a crash left below the folder under their temporary names, and nothing else.
void RemoveLeftOvers(const std::filesystem::path& folder);

/// Moves a file or folder that cannot be used out of the way, to `<file>.damaged` or the first free
/// `<file>.damagedN`, and gives that name. Throws Io.
std::filesystem::path SetAside(const std::filesystem::path& file);
/// Sets aside, with a warning, whatever has that name and that TryReadFile would not read as a file, such as a folder,
/// so that a file can be written there. Throws Io as SetAside.
void SetAsideUnlessFile(const std::filesystem::path& file);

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
