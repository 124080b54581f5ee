/*
 * Checks number pictures, composite format strings and the text form of dates. Format fills
 * numbered places, each with an optional width and picture, and FormatValue applies one picture to
 * one number. Malformed formats throw, while DateTime::Parse returns an empty result.
 */
#include "platform/base/Format.h"

#include "platform/base/Exception.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

// Halves round away from zero: 2.25 gives 2.3, and 12.5% gives 13%. A negative that rounds to zero
// loses its sign, and zeros in a picture pad a number but never cut it.
TEST(Format, NumberPictures) {
    const struct {
        double Value;
        const char* Picture;
        const char* Text;
    } cases[] = {
        {7, "000", "007"},       {1234, "00", "1234"},      {2.25, "F1", "2.3"},          {-0.04, "F1", "0.0"},
        {9999, "##,#", "9,999"}, {0, "##,#", ""},           {1234567, "N0", "1,234,567"}, {0.5, "0.##", "0.5"},
        {3, "0.##", "3"},        {-12.5, "0.00", "-12.50"}, {0.125, "0%", "13%"},         {5, "D2", "05"},
    };
    for (const auto& [value, picture, text] : cases)
        EXPECT_EQ(FormatValue(value, picture), text) << picture;
}

TEST(Format, FillsPlacesInAnyOrder) {
    // Doubled braces stand for one, so {{{2}}} is argument 2 in braces. A positive width aligns
    // right, a negative one left.
    EXPECT_EQ(Format("{1} {0:00} {{{2}}} {3} {0,3}|{0,-3}|", 4, "lane", true, 0.1f), "lane 04 {True} 0.1   4|4  |");
    const auto time = DateTime::FromCalendar(2021, 2, 3, 9, 5, 7) + std::chrono::milliseconds(42);
    EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm:ss.fff}", time), "2021-02-03 09:05:07.042");
}

TEST(Format, RefusesMalformedFormats) {
    for (const char* format : {"{1}", "{0", "}", "{x}", "{0:zz}"})
        EXPECT_THROW(Format(format, 1), Exception) << format;
}

TEST(DateTime, ParsesWhatItPrintsAndHonoursZones) {
    // The extremes and a single unit past the epoch show that printing drops no precision.
    for (const DateTime time : {DateTime::Min(), DateTime::Max(), DateTime::UnixEpoch() + TimeSpan(1)})
        EXPECT_EQ(DateTime::Parse(time.ToIso()), time) << time.ToIso();
    EXPECT_EQ(DateTime::Parse("1970-01-01T02:00:00+02:00"), DateTime::UnixEpoch());
    for (const char* text : {"", "2021-02-30", "2021-01-01T24:00:00", "2021-01-01T10:00:00x", "0000-01-01"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

} // namespace
} // namespace backline
