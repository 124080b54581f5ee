/*
 * Checks reading, writing, appending and tidying of files against a real folder, including names
 * taken by pipes, devices, links and folders. To see what is flushed, the program defines its own
 * fsync, which notes the path behind each descriptor in Synced while a test has set it, then makes
 * the real call. The remaining tests judge by what is left on disk and by what the read functions
 * return or throw.
 */
#include "platform/base/Files.h"

#include "platform/base/Exception.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

/// What was synced, while a test listens.
static std::vector<std::filesystem::path>* Synced = nullptr;

// Stands in for the system's, which it calls, to see what reaches the disk.
extern "C" int fsync(int descriptor) {
    // The path is looked up at the moment of the call, so a file renamed later is noted under its
    // temporary name.
    if (Synced)
        Synced->push_back(std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor)));
    // Goes straight to the kernel, since calling fsync by name would end up here again.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace backline {
namespace {

TEST(Files, AFailedWriteLeavesNothingBehind) {
    const auto folder = DataDirectory() / "saves";
    WriteFile(folder / "slot/kept", "old");

    // The target is a folder that is not empty, so the write cannot take its place. The listing
    // below would show a temporary file if one had stayed.
    EXPECT_THROW(WriteFile(folder / "slot", "over a folder"), Exception);

    EXPECT_THAT(ListFiles(folder), testing::ElementsAre(folder / "slot/kept"));
}

TEST(Files, AFlushedWriteReturnsOnceTheFileAndItsNameAreOnTheDisk) {
    const auto folder = DataDirectory() / "saves";
    std::vector<std::filesystem::path> synced;
    Synced = &synced;
    WriteFile(folder / "settings", "a", Durability::Rebuildable);
    EXPECT_THAT(synced, testing::IsEmpty());

    WriteFile(folder / "kept", "b");
    // Stops listening before the checks, as an ASSERT that fails returns at once and would leave
    // Synced pointing at a vector that is gone.
    Synced = nullptr;
    ASSERT_EQ(synced.size(), 2u);
    // The contents are synced first, under the temporary name, and the folder after the rename.
    // The other way round, a power cut could leave the final name on a file whose contents never
    // arrived.
    EXPECT_THAT(synced[0].filename().string(), testing::StartsWith("kept."));
    EXPECT_EQ(synced[1], folder);
}

TEST(Files, OnlyWhatCutWritesLeftIsRemoved) {
    const auto folder = DataDirectory();
    const std::vector<std::filesystem::path> left = {folder / "preferences.json.4242.tmp",
                                                     folder / "services/pending-purchases.json.7.tmp"};
    // Each differs in one respect from name, number, .tmp: nothing before the number, no number,
    // letters in its place, a further suffix, or no number after the extension.
    const std::vector<std::filesystem::path> kept = {
        folder / ".12.tmp", folder / "notes.tmp", folder / "services/a.b.tmp",
        folder / "services/a.json.12.tmp.damaged", folder / "services/a.json.tmp"};
    for (const auto& file : left)
        WriteFile(file, "cut short");
    for (const auto& file : kept)
        WriteFile(file, "someone's");

    RemoveLeftOvers(folder);

    // Sorted because ListFiles returns its paths in order.
    auto sorted = kept;
    std::ranges::sort(sorted);
    EXPECT_EQ(ListFiles(folder), sorted);
}

TEST(Files, OnlyARegularFileWithinItsLimitIsRead) {
    namespace fs = std::filesystem;
    const auto folder = DataDirectory();
    WriteFile(folder / "kept", "1234");
    fs::create_symlink(folder / "kept", folder / "link");
    fs::create_directories(folder / "folder");
    // Reading /dev/full yields zeros without end, so it has to be refused by its kind and not by
    // its size.
    fs::create_symlink("/dev/full", folder / "device");
    fs::create_symlink(folder / "nowhere", folder / "broken");
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // Sparse: it takes no room on the disk.
    WriteFile(folder / "huge", "");
    // 1 TiB, refused below with no limit passed, so the default limit must be smaller. The shift
    // needs the wide type, as it would overflow an int.
    fs::resize_file(folder / "huge", std::uintmax_t{1} << 40);

    // A link to a regular file is followed, and a file of exactly the limit is still read.
    EXPECT_EQ(TryReadFile(folder / "link", 4), "1234");
    const std::pair<const char*, const char*> refused[] = {
        {"folder", "Is a directory"}, {"device", "not a regular file"}, {"pipe", "not a regular file"},
        {"broken", "No such file"},   {"huge", "larger than"},
    };
    for (const auto& [name, reason] : refused) {
        EXPECT_EQ(TryReadFile(folder / name), std::nullopt) << name;
        EXPECT_THAT([&] { ReadFile(folder / name); }, testing::ThrowsMessage<Exception>(testing::HasSubstr(reason)))
            << name;
    }
    EXPECT_THAT([&] { ReadFile(folder / "kept", 3); },
                testing::ThrowsMessage<Exception>(testing::HasSubstr("larger than 3 bytes")));
    // A file of the system's says nothing true of its size.
    EXPECT_THAT(TryReadFile("/proc/self/status"), testing::Optional(testing::HasSubstr("Pid:")));
    // Files under /proc report a size of 0, so the limit has to be applied to the bytes actually
    // read.
    EXPECT_EQ(TryReadFile("/proc/self/status", 10), std::nullopt);
}

TEST(Files, WhatIsNoRegularFileIsSetAsideForAWriteAndNeverWaitedOn) {
    namespace fs = std::filesystem;
    // Read ends held open until the test is over, so that each such pipe keeps its reader during
    // the writes.
    std::vector<int> readers;
    // Puts something that is no regular file at the name.
    const auto put = [&](std::string_view kind, const fs::path& file) {
        fs::create_directories(file.parent_path());
        if (kind == "folder")
            fs::create_directories(file);
        else if (kind == "device")
            fs::create_symlink("/dev/null", file);
        else
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        // A pipe that something reads lets an open through that does not look at what it opened.
        if (kind == "read pipe")
            readers.push_back(open(file.c_str(), O_RDONLY | O_NONBLOCK));
    };
    const auto isSetAside = [](const fs::path& file) {
        // Looks at the entry itself without following it, so a link that was set aside counts as a
        // link.
        const auto status = fs::symlink_status(file.string() + ".damaged");
        return fs::exists(status) && !fs::is_regular_file(status);
    };

    for (const std::string_view kind : {"pipe", "read pipe", "device", "folder"}) {
        SCOPED_TRACE(kind);
        const auto journal = DataDirectory() / "appended" / kind;
        put(kind, journal);
        AppendToFile(journal, "a ");
        // The first append moved the obstacle away and made a regular file, which this one must
        // extend and not set aside again.
        AppendToFile(journal, "line");
        EXPECT_EQ(TryReadFile(journal), "a line");
        EXPECT_TRUE(isSetAside(journal));

        const auto kept = DataDirectory() / "written" / kind;
        // The obstacle stands at the temporary name, not the final one. This works only because
        // TemporaryName gives the same answer here as inside WriteFile.
        put(kind, TemporaryName(kept));
        WriteFile(kept, "whole");
        EXPECT_EQ(TryReadFile(kept), "whole");
        EXPECT_TRUE(isSetAside(TemporaryName(kept)));
    }
    std::ranges::for_each(readers, close);
}

TEST(Files, OutsideNamesCannotLeaveTheirFolder) {
    // The third and fourth climb out through their dots, and a backslash is refused as well. Two
    // dots inside a longer name, as in a..b, are harmless.
    for (const char* name : {"", "/etc/passwd", "..", "a/../../b", "a\\b"})
        EXPECT_FALSE(IsSafeRelativePath(name)) << name;
    EXPECT_TRUE(IsSafeRelativePath("songs/a..b.pck"));
    EXPECT_FALSE(IsSafeFileName("songs/a.pck"));
}

} // namespace
} // namespace backline
