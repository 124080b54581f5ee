/*
 * Checks how the device id survives in two files, the id file and its ".copy", by damaging one or
 * both and then asking for the id again. One sound copy has to restore the other, while two
 * damaged or two contradicting ones have to throw and stay untouched. The helpers at the top
 * describe what stands at a path and hold the table of damages that the first two tests run
 * through.
 */
#include "platform/base/Exception.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/ServiceFiles.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

fs::path IdFile() {
    return sdk::ServiceFile("device-id");
}

fs::path Copy() {
    return IdFile().string() + ".copy";
}

/// What stands at the name: the bytes of a file, or what else it is.
std::string Contents(const fs::path& file) {
    // symlink_status does not follow links, so a link to nowhere still counts as something. The
    // link check has to come before the folder and size checks, which do follow links and would
    // fail on a missing target.
    if (!exists(symlink_status(file)))
        return "nothing";
    if (is_symlink(file))
        return "a link to " + read_symlink(file).string();
    if (is_directory(file))
        return "a folder";
    // Above 1 MiB (1 << 20 bytes) only the fact is told, so that the file of the "huge" damage is
    // never loaded into memory.
    return file_size(file) > 1 << 20 ? "a huge file" : ReadFile(file);
}

/// Another character where the id has one, so that it is still a well-formed id.
void ChangeOneCharacter(const fs::path& file) {
    auto bytes = ReadFile(file);
    // Choosing between two letters makes sure that the byte differs whatever stood there. The file
    // needs at least eight bytes.
    bytes[7] = bytes[7] == 'a' ? 'b' : 'a';
    WriteFile(file, bytes);
}

using Damage = void (*)(const fs::path&);
// Each entry expects a regular file at the path. The ones that put something else there remove it
// first, because a link or a folder cannot be created over an existing file.
const std::pair<std::string_view, Damage> Damages[] = {
    {"one character changed", ChangeOneCharacter},
    {"truncated", [](const fs::path& file) { resize_file(file, 10); }},
    {"emptied", [](const fs::path& file) { resize_file(file, 0); }},
    {"deleted", [](const fs::path& file) { remove(file); }},
    {"a folder", [](const fs::path& file) { remove(file), create_directories(file / "inside"); }},
    {"a link to nowhere", [](const fs::path& file) { remove(file), create_symlink("nowhere", file); }},
    {"a link to a device", [](const fs::path& file) { remove(file), create_symlink("/dev/full", file); }},
    {"huge", [](const fs::path& file) { resize_file(file, std::uintmax_t{1} << 40); }},
};

TEST(DeviceId, EitherCopyOfItMendsTheOther) {
    for (const auto& [name, damage] : Damages) {
        for (const auto& damaged : {IdFile(), Copy()}) {
            SCOPED_TRACE(fmt::format("{} {}", damaged.filename().string(), name));
            // Without the folder the next call has to begin a new id and write both files, so no
            // round inherits anything from the one before.
            fs::remove_all(IdFile().parent_path());
            const auto id = sdk::Device::UniqueId();
            const auto bytes = ReadFile(IdFile());
            ASSERT_EQ(ReadFile(Copy()), bytes);
            damage(damaged);
            // Read before the repair, which moves the damaged thing aside to ".damaged", where the
            // same contents are expected again.
            const auto before = Contents(damaged);
            // Starts only after the damage, so the single warning expected below comes from the
            // repair and not from creating the id.
            const LogCapture log;

            EXPECT_EQ(sdk::Device::UniqueId(), id);
            EXPECT_EQ(ReadFile(IdFile()), bytes);
            EXPECT_EQ(ReadFile(Copy()), bytes);
            // A deleted file leaves nothing to set aside, so neither a warning nor a ".damaged"
            // file is asked for.
            if (name != "deleted") {
                EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr(damaged.string() + " could not be read")));
                EXPECT_EQ(Contents(damaged.string() + ".damaged"), before);
            }
            EXPECT_EQ(fs::status(IdFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        }
    }
}

TEST(DeviceId, WhenBothAreDamagedTheStartIsRefusedAndBothAreLeftAsTheyAre) {
    for (const auto& [name, damage] : Damages) {
        if (name == "deleted")
            continue;
        SCOPED_TRACE(name);
        fs::remove_all(IdFile().parent_path());
        sdk::Device::UniqueId();
        damage(IdFile());
        // The copy gets the same small damage in each round, while the id file goes through the
        // table.
        ChangeOneCharacter(Copy());
        const auto file = Contents(IdFile());
        const auto copy = Contents(Copy());

        EXPECT_THAT([] { sdk::Device::UniqueId(); },
                    testing::ThrowsMessage<Exception>(
                        HasSubstr("Both copies of the device id in " + IdFile().parent_path().string())));
        EXPECT_EQ(Contents(IdFile()), file);
        EXPECT_EQ(Contents(Copy()), copy);
    }

    // Only when there is no id at all does a new one begin.
    fs::remove(IdFile());
    fs::remove(Copy());
    EXPECT_TRUE(sdk::IsToken(sdk::Device::UniqueId()));
}

TEST(DeviceId, CopiesThatHoldDifferentSoundIdsRefuseTheStartAndAreLeftAsTheyAre) {
    fs::remove_all(IdFile().parent_path());
    sdk::Device::UniqueId();
    const auto copy = ReadFile(Copy());
    // Another id, with its own checksum.
    sdk::WriteKept("other", "0123456789abcdef0123456789abcdef");
    // The rename brings the file over whole, so the id file is sound in itself and differs from
    // the copy only in the id it holds.
    fs::rename(sdk::ServiceFile("other"), IdFile());
    const auto file = ReadFile(IdFile());

    EXPECT_THAT([] { sdk::Device::UniqueId(); }, testing::ThrowsMessage<Exception>(testing::AllOf(
                                                     HasSubstr(IdFile().string()), HasSubstr(Copy().string()))));
    EXPECT_EQ(ReadFile(IdFile()), file);
    EXPECT_EQ(ReadFile(Copy()), copy);
}

TEST(DeviceId, WhatIsNoFolderInPlaceOfItsFolderRefusesTheStart) {
    fs::remove_all(IdFile().parent_path());
    WriteFile(IdFile().parent_path(), "no folder");

    EXPECT_THAT([] { sdk::Device::UniqueId(); },
                testing::ThrowsMessage<Exception>(HasSubstr(IdFile().parent_path().string() + " is no folder")));
    EXPECT_EQ(ReadFile(IdFile().parent_path()), "no folder");
}

TEST(DeviceId, OneThatAnEarlierVersionKeptWithoutACopyIsKeptTwiceFromNowOn) {
    // Written bare, as 32 characters without a checksum, which still has to be accepted as an id.
    const std::string id = "94f5cd19b7cc04da3208965546e7358b";
    WriteFile(IdFile(), id);

    EXPECT_EQ(sdk::Device::UniqueId(), id);
    EXPECT_EQ(ReadFile(Copy()), ReadFile(IdFile()));
    // Getting the same id back after this damage shows that the call above really wrote a usable
    // copy.
    ChangeOneCharacter(IdFile());
    EXPECT_EQ(sdk::Device::UniqueId(), id);
}

} // namespace
} // namespace backline
