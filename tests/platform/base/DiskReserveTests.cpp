#include "platform/base/DiskReserve.h"

#include "platform/base/Exception.h"
#include "platform/base/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace backline {
namespace {

/// A write that finds no room the first `full` times it runs, and notes whether the reserve was there each time.
struct Write {
    int Full = 0;
    std::vector<bool> SawReserve;

    void operator()() {
        SawReserve.push_back(std::filesystem::exists(DataDirectory() / "reserve"));
        if (std::ssize(SawReserve) <= Full)
            Throw(ExceptionType::DiskFull, "No room");
    }
};

std::uintmax_t Held() {
    std::error_code none;
    const auto size = std::filesystem::file_size(DataDirectory() / "reserve", none);
    return none ? 0 : size;
}

TEST(DiskReserve, IsGivenUpOnlyToAWriteThatFindsNoRoomAndIsHeldAgainAfter) {
    auto& reserve = DiskReserve::In(DataDirectory());
    int toldOfFullDisk = 0;
    DiskReserve::WhenGivenUp([&] { ++toldOfFullDisk; });
    EXPECT_EQ(Held(), 0U);
    reserve.Refill();
    EXPECT_EQ(Held(), DiskReserve::Size);

    struct Case {
        int Full;
        std::vector<bool> SawReserve;
        bool Fails;
    };
    for (const auto& [full, sawReserve, fails] : {
             Case{0, {true}, false},
             Case{1, {true, false}, false},
             Case{2, {true, false}, true},
         }) {
        Write write{full};
        if (fails)
            EXPECT_THROW(reserve.Keep(std::ref(write)), Exception);
        else
            reserve.Keep(std::ref(write));
        EXPECT_EQ(write.SawReserve, sawReserve) << "full " << full;
        EXPECT_EQ(Held(), DiskReserve::Size);
    }
    // Once, for as long as the disk has no more room.
    EXPECT_EQ(toldOfFullDisk, 1);

    // Another failure is not for want of room; and with nothing held back, no room is no room.
    EXPECT_THROW(reserve.Keep([] { Throw(ExceptionType::Io, "Broken"); }), Exception);
    EXPECT_EQ(Held(), DiskReserve::Size);
    EXPECT_TRUE(reserve.GiveUp());
    EXPECT_FALSE(reserve.GiveUp());
    Write write{1};
    EXPECT_THROW(reserve.Keep(std::ref(write)), Exception);
    EXPECT_EQ(write.SawReserve, std::vector{false});
    EXPECT_EQ(toldOfFullDisk, 1);

    // The test's disk has room, which a write that finds it sees.
    reserve.Keep([] {});
    reserve.Refill();
    EXPECT_TRUE(reserve.GiveUp());
    EXPECT_EQ(toldOfFullDisk, 2);
}

TEST(DiskReserve, HoldsBackRealRoomAndSetsAsideWhatStandsInItsPlace) {
    const auto file = DataDirectory() / "reserve";
    auto& reserve = DiskReserve::In(DataDirectory());
    // A file of the right size that is all hole holds back nothing until it is written.
    WriteFile(file, "");
    std::filesystem::resize_file(file, DiskReserve::Size);
    reserve.Refill();
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_GE(static_cast<std::uintmax_t>(status.st_blocks) * 512, DiskReserve::Size);
    EXPECT_EQ(Held(), DiskReserve::Size);

    using Made = void (*)(const std::filesystem::path&);
    const std::pair<const char*, Made> others[] = {
        {"a folder", [](const auto& at) { std::filesystem::create_directories(at); }},
        {"a link", [](const auto& at) { std::filesystem::create_symlink(DataDirectory() / "elsewhere", at); }},
        {"a pipe", [](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
    };
    for (const auto& [what, make] : others) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(file);
        std::filesystem::remove_all(DataDirectory() / "reserve.damaged");
        make(file);
        reserve.Refill();
        EXPECT_FALSE(std::filesystem::exists(DataDirectory() / "elsewhere"));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(DataDirectory() / "reserve.damaged")));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_EQ(Held(), DiskReserve::Size);
    }
}

} // namespace
} // namespace backline
