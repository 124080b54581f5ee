/*
 * Reads and writes whole files, and keeps pipes, devices and folders that have a file's name from
 * blocking the program. WriteFile makes the folders, fills a temporary file beside the target and
 * renames it over the target, so a reader finds the old bytes or the new ones. File contents are
 * opened through OpenWithoutWaiting, which refuses what is no file with ENXIO; the writers answer
 * that by moving it away with SetAside and opening again. Temporary files that an ended run left
 * behind are known by their names in RemoveLeftOvers.
 */
#include "platform/base/Files.h"

#include "platform/base/Exception.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/Ranges.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace backline {

namespace fs = std::filesystem;

namespace {

constexpr Logger Log{"Files"};

fs::path DefaultDataDirectory() {
    // An empty XDG_DATA_HOME counts as unset. Without HOME too, the folder is relative to the
    // working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "backline";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/backline";
}

struct Directories {
    fs::path Data = DefaultDataDirectory();
};

constexpr std::string_view TemporaryExtension = ".tmp";

/// `<name>.<thread>.tmp`, as TemporaryName makes them.
bool IsTemporaryName(std::string_view name) {
    if (!name.ends_with(TemporaryExtension))
        return false;
    name.remove_suffix(TemporaryExtension.size());
    // "save.xml.123.tmp" is "save.xml.123" by now, so the thread is "123". Without a dot, npos + 1
    // wraps to 0, which keeps substr in range, and the test below refuses the name.
    const auto dot = name.rfind('.');
    const auto thread = name.substr(dot + 1);
    return dot != std::string_view::npos && dot > 0 && !thread.empty() &&
           thread.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Makes the folder's list of names durable, as a rename or a new file changes it. Some file systems cannot sync a
/// folder, and need not: such a failure is not one of the write.
void SyncFolder(const fs::path& folder) {
    // A bare file name such as "a.txt" has an empty parent path, which stands for the working
    // directory.
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

/// Why a call failed with that errno.
std::string Reason(int error) {
    return error == ENXIO ? "It is not a regular file" : std::strerror(error);
}

/// Writes all the bytes, however few each call takes.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 would repeat this loop without end, so it is a failure too.
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

/// Makes the folder and those on the way. What stands in the way of one below the data folder and is no folder, such as
/// a pipe, is set aside first.
void MakeFolders(const fs::path& folder) {
    std::error_code failure;
    // False without an error means that the folder was already there.
    if (fs::create_directories(folder, failure) || !failure)
        return;
    // Compares the paths step by step: with the data folder /d/backline, /d/backline/a is below it
    // and /d/backline2 is not.
    const auto below = std::ranges::mismatch(DataDirectory(), folder).in1 == DataDirectory().end();
    for (auto step = folder; below && step != DataDirectory() && step.has_relative_path(); step = step.parent_path()) {
        const auto status = fs::symlink_status(step, failure);
        // The link itself must exist, but its target decides: a link to a folder stays, and a
        // dangling one is set aside.
        if (fs::exists(status) && !fs::is_directory(fs::status(step, failure))) {
            SetAside(step);
            break;
        }
    }
    // A failure is not reported here, since the callers open a file in the folder next and throw
    // when that fails.
    fs::create_directories(folder, failure);
}

/// Opens the file to write, with OpenWithoutWaiting, and sets aside what has its name and is no regular file first.
int OpenToWrite(const fs::path& file, int flags) {
    const int descriptor = OpenWithoutWaiting(file.c_str(), O_WRONLY | O_CREAT | flags, 0666);
    // Only these two errors mean that something else has the name. For others, such as a full
    // disk, the caller gets -1 and errno as they are.
    if (descriptor >= 0 || (errno != ENXIO && errno != EISDIR))
        return descriptor;
    SetAside(file);
    return OpenWithoutWaiting(file.c_str(), O_WRONLY | O_CREAT | flags, 0666);
}

[[noreturn]] void ThrowCannotWrite(const fs::path& file, int error) {
    // DiskReserve::Keep gives up its room and writes again only for DiskFull, so a used-up quota
    // must map to it as well.
    Throw(error == ENOSPC || error == EDQUOT ? ExceptionType::DiskFull : ExceptionType::Io, "Cannot write {}: {}",
          file.string(), Reason(error));
}

/// The bytes of the regular file, or nothing, with the reason in `failure`.
std::optional<std::string> Read(const fs::path& file, std::uintmax_t limit, std::string& failure) {
    const Descriptor descriptor(OpenWithoutWaiting(file.c_str(), O_RDONLY));
    struct stat status {};
    if (descriptor.Value < 0 || fstat(descriptor.Value, &status) != 0) {
        failure = Reason(errno);
        return std::nullopt;
    }
    // OpenWithoutWaiting lets a folder through for reading, so it is refused here.
    if (S_ISDIR(status.st_mode)) {
        failure = std::strerror(EISDIR);
        return std::nullopt;
    }
    // The size is only a hint: a file of the system's may say 0 or 4096 whatever it holds, and one may grow meanwhile.
    const auto tooLarge = [&] {
        failure = fmt::format("It is larger than {} bytes", limit);
        return std::nullopt;
    };
    // Spares reading a file already known to be too large, and bounds the reserve below.
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        return tooLarge();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 65536> block;
    for (;;) {
        const auto count = read(descriptor.Value, block.data(), block.size());
        if (count == 0)
            return bytes;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            failure = std::strerror(errno);
            return std::nullopt;
        }
        // Checked before the append, so the result never exceeds the limit: with a limit of 100
        // and 60 bytes held, 40 more pass and 41 fail.
        if (bytes.size() + static_cast<std::size_t>(count) > limit)
            return tooLarge();
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
}

} // namespace

Descriptor::~Descriptor() {
    if (Value >= 0)
        close(Value);
}

// Returns a descriptor that blocks as usual unless the flags ask for O_NONBLOCK, or -1 with errno
// set. A folder passes only when opened for reading.
int OpenWithoutWaiting(const char* file, int flags, mode_t mode) {
    // A pipe's open would wait for its other end, and a device's may wait for the device.
    const int descriptor = open(file, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (descriptor < 0)
        return descriptor;
    struct stat status {};
    const bool isFile = fstat(descriptor, &status) == 0 &&
                        (S_ISREG(status.st_mode) || (S_ISDIR(status.st_mode) && (flags & O_ACCMODE) == O_RDONLY));
    // O_NONBLOCK was needed for the open alone, so it is cleared again unless the caller asked for
    // it.
    if (!isFile ||
        ((flags & O_NONBLOCK) == 0 && fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK))) {
        // Kept before close, which may change errno.
        const int error = isFile ? errno : ENXIO;
        close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

std::optional<std::string> TryReadFile(const fs::path& file, std::uintmax_t limit) {
    std::string failure;
    return Read(file, limit, failure);
}

std::string ReadFile(const fs::path& file, std::uintmax_t limit) {
    std::string failure;
    auto bytes = Read(file, limit, failure);
    if (!bytes)
        Throw(ExceptionType::Io, "Cannot read {}: {}", file.string(), failure);
    // Without the move, the bytes would be copied, as *bytes is not a local variable.
    return std::move(*bytes);
}

// The target's name changes only in the rename, so a write that fails midway, as on a full disk,
// leaves the old file as it was.
void WriteFile(const fs::path& file, std::string_view bytes, Durability durability) {
    MakeFolders(file.parent_path());

    const auto temporary = TemporaryName(file);
    bool written = false;
    {
        const Descriptor descriptor(OpenToWrite(temporary, O_TRUNC));
        // The bytes must be on the disk before the rename is: otherwise a power cut could leave
        // the new name on an empty or partial file. Rebuildable files skip that wait.
        written = descriptor.Value >= 0 && WriteAll(descriptor.Value, bytes) &&
                  (durability == Durability::Rebuildable || fsync(descriptor.Value) == 0);
    }
    written = written && std::rename(temporary.c_str(), file.c_str()) == 0;
    if (!written) {
        // Kept before the removal below can change it, since it decides between DiskFull and Io.
        const int error = errno;
        std::error_code ignored;
        fs::remove(temporary, ignored);
        ThrowCannotWrite(file, error);
    }
    // Until the folder is synced, a power cut may undo the rename and bring back the old file.
    if (durability == Durability::Flushed)
        SyncFolder(file.parent_path());
}

// Adds in place without a temporary file, so a failure partway can leave the first part of the
// bytes at the end.
void AppendToFile(const fs::path& file, std::string_view bytes) {
    MakeFolders(file.parent_path());
    const Descriptor descriptor(OpenToWrite(file, O_APPEND));
    if (descriptor.Value < 0 || !WriteAll(descriptor.Value, bytes))
        ThrowCannotWrite(file, errno);
}

// The thread's number keeps two threads that write the same file apart, and the shared folder
// keeps the rename within one file system.
fs::path TemporaryName(const fs::path& file) {
    return fmt::format("{}.{}{}", file.string(), gettid(), TemporaryExtension);
}

void RenameDurably(const fs::path& from, const fs::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Throw(ExceptionType::Io, "Cannot rename {} to {}: {}", from.string(), to.string(), std::strerror(errno));
    SyncFolder(to.parent_path());
}

void RemoveLeftOvers(const fs::path& folder) {
    std::error_code ignored;
    std::vector<fs::path> leftOvers;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        // A file that a thread is still writing has such a name too, so this must run before
        // writes in the folder begin.
        if (entry.is_regular_file(ignored) && IsTemporaryName(entry.path().filename().native()))
            leftOvers.push_back(entry.path());
    }
    // Removed only after the walk, since it is unspecified whether a running iterator notices
    // changes to its folder.
    for (const auto& file : leftOvers)
        fs::remove(file, ignored);
}

fs::path SetAside(const fs::path& file) {
    auto target = file.string() + ".damaged";
    std::error_code ignored;
    // Tries .damaged, .damaged2, .damaged3 and so on. A dangling link counts as taken, since the
    // rename would replace it.
    for (int number = 2; fs::exists(fs::symlink_status(target, ignored)); ++number)
        target = fmt::format("{}.damaged{}", file.string(), number);
    if (std::rename(file.c_str(), target.c_str()) != 0)
        Throw(ExceptionType::Io, "Cannot set {} aside: {}", file.string(), std::strerror(errno));
    return target;
}

void SetAsideUnlessFile(const fs::path& file) {
    std::error_code ignored;
    // A link to a regular file stays; a dangling link exists but leads to no file, so it is moved.
    if (fs::exists(fs::symlink_status(file, ignored)) && !fs::is_regular_file(fs::status(file, ignored)))
        Log.Warn("{} is no file, and was set aside as {}", file.string(), SetAside(file).string());
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension))
            files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting makes the result repeatable. A folder that
    // cannot be opened gives an empty list.
    std::ranges::sort(files);
    return files;
}

bool IsSafeRelativePath(std::string_view name) {
    // Compares whole steps: "a/../b" is refused, while "a..b" passes.
    const auto steps = Split(name, "/");
    return !name.empty() && !name.starts_with('/') &&
           name.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos && !Contains(steps, "..");
}

bool IsSafeFileName(std::string_view name) {
    // "." would name the folder itself; ".." is already refused above.
    return IsSafeRelativePath(name) && name != "." && name.find('/') == std::string_view::npos;
}

fs::path ContentDirectory() {
    // The link leads to the running program, so the working directory does not matter.
    return fs::read_symlink("/proc/self/exe").parent_path() / "content";
}

const fs::path& DataDirectory() {
    return RunGlobal<Directories>().Data;
}

void SetDataDirectory(const fs::path& folder) {
    // Made absolute now, so that a later change of the working directory cannot move it.
    RunGlobal<Directories>().Data = fs::absolute(folder);
}

TemporaryDirectory::TemporaryDirectory() {
    std::string name = fs::temp_directory_path() / "backline-XXXXXX";
    // mkdtemp writes the final name over the six X in place, so the string is kept only
    // afterwards.
    if (!mkdtemp(name.data()))
        Throw(ExceptionType::Io, "Cannot make {}: {}", name, std::strerror(errno));
    _path = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    // A destructor must not throw, so what cannot be removed stays.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace backline
