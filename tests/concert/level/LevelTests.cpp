/*
 * Pins down the grid arithmetic of the metre and the reading, checking and writing of level files
 * and start records. Metres pass through Validate before the conversions between time, beat and
 * piece use them. Level text goes through Parse, which either yields an ordered level or throws an
 * Exception that names the reason.
 */
#include "concert/level/MetreHelpers.h"
#include "concert/level/RhythmGameStartInfo.h"
#include "platform/base/Json.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using namespace MetreHelpers;
using Cell = MetreCoordinates;

MetreData Validated(MetreData metre) {
    return Validate({.Metre = std::move(metre)}).Metre;
}

TEST(Metre, ConstantTempoStartsAtItsOffset) {
    const MetreData slow = Validated(MetreData::Default());
    EXPECT_EQ(CoordinatesToTime(slow, {3, 1}), 3.25f);
    EXPECT_EQ(TimeToCoordinates(slow, 2.6f), (Cell{2, 2}));
    EXPECT_EQ(TimeToCoordinates(slow, -1), Cell{});

    // A beat lasts 0.5 s and a piece 0.125 s, after an offset of 250 ms. Beat -1 would fall at
    // -0.25 and is held at 0, and 5.3 s is 40.4 pieces past the offset, rounded down to 40.
    const MetreData late = Validated({120, 250, 4, 4});
    EXPECT_EQ(BeatToTime(late, 10), 5.25f);
    EXPECT_EQ(BeatToTime(late, -1), 0);
    EXPECT_EQ(TimeToPieceIndex(late, 5.3f), 40);
}

TEST(Metre, TempoMapRepeatsItsLastInterval) {
    // Beat times are in microseconds and override the tempo of 60. The beats last 0.5 s and 0.6 s,
    // and 0.6 s repeats from there on: beat 4 is at 1.1 + 2 * 0.6 = 2.3, and 2.5 s lies 0.2 / 0.15
    // = 1.3 pieces further, so in piece 1.
    const MetreData metre = Validated({60, 0, 4, 4, {{0, 500'000, 1'100'000}}});
    EXPECT_EQ(BeatLength(metre, 0), 0.5f);
    EXPECT_EQ(BeatLength(metre, 7), 0.6f);
    EXPECT_EQ(CoordinatesToTime(metre, {1, 2}), 0.8f);
    EXPECT_EQ(BeatToTime(metre, 4), 2.3f);
    EXPECT_EQ(TimeToCoordinates(metre, 2.5f), (Cell{4, 1}));
    EXPECT_FLOAT_EQ(AveragePiecesPerSecond(metre), 8 / 1.1f);
}

TEST(Metre, CellArithmeticCarriesAndBorrows) {
    EXPECT_EQ(Cell::Sum({1, 3}, {0, 2}, 4), (Cell{2, 1}));
    EXPECT_EQ(Cell::Difference({1, 0}, {0, 1}, 4), (Cell{0, 3}));
    // Only the beat goes negative; the piece stays within 0 to 3.
    EXPECT_EQ(Cell::Difference({0, 0}, {0, 1}, 4), (Cell{-1, 3}));
}

TEST(LevelFile, IsPutInOrderAndWrittenWhole) {
    // Beat times are sorted and the double 900 is dropped. Two items share beat 2, piece 0, and
    // the one listed first stays, although its Type is higher. The unknown X vanishes and absent
    // fields are written with defaults.
    const auto level = RhythmGameLevelInfo::Parse(R"({"Metre":{"Bpm":90,"PiecesPerBeat":2,"BeatTimes":[900,0,900]},
        "Lanes":[{"Items":[{"Type":4,"Beat":2,"FlickDirection":7},{"Type":1,"Piece":1},{"Type":1,"Beat":2}]}],"X":1})");
    EXPECT_EQ(ToJson(level),
              R"({"LevelName":"","Metre":{"Bpm":90,"Offset":0,"BeatsPerBar":0,"PiecesPerBeat":2,"BeatTimes":[0,900]},)"
              R"("Lanes":[{"Items":[)"
              R"({"Type":1,"Beat":0,"Piece":1,"HoldGesture":{"DurationBeat":0,"DurationPiece":0},"FlickDirection":0},)"
              R"({"Type":4,"Beat":2,"Piece":0,"HoldGesture":{"DurationBeat":0,"DurationPiece":0},"FlickDirection":7})"
              R"(]}],"TrackName":"","SongId":0,"Difficulty":0})");
}

TEST(LevelFile, OutsideTheGridsLimitsIsRefusedWithTheReason) {
    // A piece must last at least a microsecond: 3 microseconds cannot hold 4 pieces, and
    // 70,000,000 beats a minute leave about 0.86 for one. The times 5,5 collapse into one, which
    // gives no interval.
    const std::pair<const char*, const char*> cases[] = {
        {"null", "no level"},
        {"{}", "no metre"},
        {R"({"Metre":{"Bpm":0,"PiecesPerBeat":4}})", "tempo"},
        {R"({"Metre":{"Bpm":60,"PiecesPerBeat":0}})", "one piece"},
        {R"({"Metre":{"Bpm":60,"PiecesPerBeat":4,"BeatTimes":[5,5]}})", "two beat times"},
        {R"({"Metre":{"Bpm":60,"PiecesPerBeat":4,"BeatTimes":[0,100,103]}})", "shorter"},
        {R"({"Metre":{"Bpm":70000000,"PiecesPerBeat":1}})", "shorter"},
        {R"({"Metre":{"Bpm":60,"PiecesPerBeat":4},"Lanes":[{"Items":[{"Beat":2000000000}]}]})", "out of range"},
        {R"({"Metre":{"Bpm":60,"PiecesPerBeat":4},"Lanes":[{"Items":[{"Type":2,"HoldGesture":{"DurationBeat":-7}}]}]})",
         "negative length"},
        {R"({"Metre":{"Bpm":60,"PiecesPerBeat":4},"Lanes":[{"Items":[{"Type":2,"HoldGesture":{"DurationPiece":-1}}]}]})",
         "negative length"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { RhythmGameLevelInfo::Parse(refused.first); },
                    testing::ThrowsMessage<Exception>(testing::HasSubstr(refused.second)));
    }
}

TEST(StartRecord, SurvivesTheWireButNotWithoutALevel) {
    const RhythmGameStartInfo sent{
        .LevelInfo = RhythmGameLevelInfo::New(6),
        .Performers = {std::make_shared<Performer>(9, 120, "abc")},
        .GestureWeights = {{{RhythmGameGesture::Flick, 2}}},
        .BeatIndex = 3,
    };
    const std::string wire = ToJson(sent);
    // Gesture weights are keyed by the gesture's name, and an unset battle is left off the wire.
    EXPECT_THAT(wire, testing::HasSubstr(R"("GestureWeights":{"Flick":2)"));
    EXPECT_THAT(wire, testing::Not(testing::HasSubstr("BattlePerformance")));

    const auto received = FromJson<RhythmGameStartInfo>(wire);
    EXPECT_EQ(received.LevelInfo, sent.LevelInfo);
    ASSERT_EQ(received.Performers.size(), 1u);
    EXPECT_EQ(received.Performers[0]->Xp(), 120);
    EXPECT_THROW(FromJson<RhythmGameStartInfo>(R"({"SongId":1})"), Exception);
}

} // namespace
} // namespace backline
