/*
 * Checks the helpers under core against exact worked results: main-thread dispatch, enum parsing,
 * sequence and hash functions, file listing and text lookup. The tests are independent of one
 * another, and the two that expect logged errors open a LogCapture before the calls so that the
 * messages can be read back. Callbacks put off to the next frame run when the test steps frames,
 * which makes their order checkable.
 */
#include "core/helpers/EnumHelper.h"
#include "core/helpers/IOUtils.h"
#include "core/helpers/MainThread.h"
#include "core/helpers/TimeUtils.h"
#include "core/localization/LocalizationHelper.h"
#include "core/localization/Localizer.h"
#include "platform/base/Files.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <thread>

namespace backline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Declared out of numeric order and with a negative value, so that the listing below shows its
// sort: 0, 1, 2 and then -1, as an unsigned comparison would place it.
enum class Side { Unknown = -1, None = 0, Right = 2, Left = 1 };
BACKLINE_ENUM(Side, Unknown, None, Right, Left)

TEST(MainThread, RunsInlineOnlyOnTheMainThreadAndContainsExceptions) {
    const LogCapture log;
    std::string order;
    MainThread::DispatchOnNextFrame([&] { order += 'b'; });
    // Joining at once means the worker has queued 'c' before the main thread goes on, so it lands
    // behind 'b'.
    std::jthread([&] { MainThread::Dispatch([&] { order += 'c'; }); }).join();
    MainThread::Dispatch([&] {
        order += 'a';
        throw Exception("boom");
    });
    EXPECT_EQ(order, "a");
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("boom")));
    StepFrames();
    EXPECT_EQ(order, "abc");
}

TEST(Helpers, GiveTheirWorkedFigures) {
    const std::vector numbers{1, 2, 3};
    EXPECT_THAT(Scan(numbers, std::plus()), ElementsAre(1, 3, 6));
    // The seed enters the sums but is not an element of the result: 10+1=11, 11+2=13, 13+3=16.
    EXPECT_THAT(Scan(numbers, 10, std::plus()), ElementsAre(11, 13, 16));
    // The short second row is filled up with 0.
    EXPECT_THAT(Transpose<int>({{1, 2}, {3}}), ElementsAre(ElementsAre(1, 3), ElementsAre(2, 0)));
    EXPECT_THAT(GroupAndCount(std::vector{7, 3, 7}), ElementsAre(std::pair(7, 2), std::pair(3, 1)));
    EXPECT_THAT(Shuffle(numbers), testing::UnorderedElementsAreArray(numbers));
    EXPECT_THROW(RandomElement(std::vector<int>()), Exception);
    EXPECT_EQ(GetHashCodeForIntArray(std::array{1, 2}), -176426893);
    // 62.5 and 187.5 are exact halves and go to the even neighbour, 62 and 188; rounding half up
    // would give 63 for the first.
    EXPECT_EQ(TimeUtils::SecondsToMilliseconds(0.0625f), 62);
    EXPECT_EQ(TimeUtils::SecondsToMilliseconds(0.1875f), 188);
    EXPECT_EQ(IOUtils::CalculateMD5FromString("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A letter outside ASCII is hashed as a question mark, not as its UTF-8 bytes.
    EXPECT_EQ(IOUtils::CalculateMD5FromString("é"), IOUtils::CalculateMD5FromBytes("?"));

    EXPECT_THAT(Enum<Side>::ToList(), ElementsAre(Side::None, Side::Left, Side::Right, Side::Unknown));
    // Left 1 and Right 2 combine into 3, which has no enumerator of its own.
    EXPECT_EQ(Enum<Side>::Get("Left, Right"), Side{3});
    EXPECT_EQ(Enum<Side>::Get("2"), Side::Right);
    // Names are case-sensitive, and an unknown one gives None instead of throwing.
    EXPECT_EQ(Enum<Side>::Get("left"), Side::None);
}

TEST(Helpers, ListFilesBreadthFirst) {
    const TemporaryDirectory folder;
    for (const auto* file : {"a/b/deep.json", "a/middle.json", "top.json", "other.txt"})
        WriteFile(folder.Path() / file, "");
    EXPECT_THAT(
        IOUtils::GetFiles(folder.Path(), "*.json"),
        ElementsAre(folder.Path() / "top.json", folder.Path() / "a/middle.json", folder.Path() / "a/b/deep.json"));
}

TEST(Localizer, IgnoresTheCaseOfKeysAndLogsTheMissingOnes) {
    const LogCapture log;
    Localizer localizer;
    localizer.Register({{"Gone", "x"}});
    // A second Register replaces the whole table, so "Gone" is missing from here on; Append
    // overrides single keys and keeps "Ok".
    localizer.Register({{"Title", "built in"}, {"Ok", "OK"}});
    localizer.Append({{"TITLE", "downloaded"}});

    EXPECT_EQ(localizer.Get("title"), "downloaded");
    EXPECT_EQ(localizer.Get("Ok"), "OK");
    // An empty key gives empty text and logs nothing, as the single error below shows.
    EXPECT_EQ(localizer.Get(""), "");
    EXPECT_EQ(localizer.GetOrFallBack("Gone", "Thank You"), "Thank You");
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("Cannot find localization key: 'Gone'")));

    EXPECT_EQ(LocalizationHelper::DetectBestSupportedLanguage("japanese"), "Japanese");
    EXPECT_EQ(LocalizationHelper::DetectBestSupportedLanguage("Dutch"), "English");
}

} // namespace
} // namespace backline
