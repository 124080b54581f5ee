#include "platform/base/Files.h"

#include "platform/base/Exception.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

TEST(Files, AFailedWriteLeavesNothingBehind) {
    const auto folder = DataDirectory() / "saves";
    WriteFile(folder / "slot/kept", "old");

    EXPECT_THROW(WriteFile(folder / "slot", "over a folder"), Exception);

    EXPECT_THAT(ListFiles(folder), testing::ElementsAre(folder / "slot/kept"));
}

TEST(Files, OutsideNamesCannotLeaveTheirFolder) {
    for (const char* name : {"", "/etc/passwd", "..", "a/../../b", "a\\b"})
        EXPECT_FALSE(IsSafeRelativePath(name)) << name;
    EXPECT_TRUE(IsSafeRelativePath("songs/a..b.pck"));
    EXPECT_FALSE(IsSafeFileName("songs/a.pck"));
}

} // namespace
} // namespace backline
