/*
 * Drives the level editor as a user would, by clicking cells with a brush, and reads the lanes
 * back as text. Cells are written beat.piece, with four pieces to a beat unless a test changes the
 * subdivision. The later tests cover the conversions between time, cells and pixels, the number
 * input and the waveform.
 */
#include "tools/editor/EditorFixture.h"
#include "tools/editor/StartInfo.h"
#include "tools/editor/TempoHelpers.h"
#include "tools/editor/grid/WaveformSpectrumGenerator.h"

namespace backline::editor {
namespace {

using Editing = EditorFixture;
using enum Brush;

TEST_F(Editing, ClicksPlaceReplaceAndRemoveNotes) {
    // The rows build on each other. A hold from 1.2 to 2.3 lasts 9 - 4 = 5 pieces, written 1.1,
    // and ending it at 2.1 shortens it to 0.3. Once a tap stands at 3.0, an end at 4.0 is ignored,
    // as the hold would have to cross the tap.
    const std::tuple<Brush, MetreCoordinates, std::string_view> clicks[] = {
        {Tap, {1, 0}, "1.0:tap"},
        {Tap, {1, 0}, ""},
        {Tap, {1, 0}, "1.0:tap"},
        {FlickEast, {1, 0}, "1.0:East"},
        {FlickNorthWest, {1, 0}, "1.0:NorthWest"},
        {FlickNorthWest, {1, 0}, ""},
        {HoldStart, {1, 2}, "1.2:hold+0.0"},
        {HoldEnd, {2, 3}, "1.2:hold+1.1"},
        {HoldEnd, {2, 1}, "1.2:hold+0.3"},
        {Tap, {3, 0}, "1.2:hold+0.3 3.0:tap"},
        {HoldEnd, {4, 0}, "1.2:hold+0.3 3.0:tap"},
        {HoldEnd, {1, 2}, "1.2:hold+0.0 3.0:tap"},
        {HoldStart, {1, 2}, "3.0:tap"},
        {Erase, {3, 0}, ""},
    };
    for (const auto& [brush, cell, expected] : clicks) {
        Click(brush, cell);
        EXPECT_EQ(Lane(), expected) << EnumName(brush) << " at " << cell.Beat << "." << cell.Piece;
    }
}

TEST_F(Editing, AClickThatChangesNothingLeavesNoStep) {
    const auto changes = Data.OnChange().Subscribe([](Unit) { ADD_FAILURE() << "A change was announced"; });
    // On an empty level with nothing copied, these brushes have nothing to act on.
    for (const Brush brush : {Erase, HoldEnd, Paste, EraseArea})
        Click(brush, {1, 0});
    EXPECT_FALSE(Data.CanUndo());
}

TEST_F(Editing, TheHistoryGoesBothWaysUntilANewEdit) {
    // Entry 0 is the empty level and entry n the level after n clicks.
    std::vector levels{Data.Level()};
    for (const int lane : {0, 1, 0, 5}) {
        Click(Tap, {static_cast<int>(levels.size()), 0}, lane);
        levels.push_back(Data.Level());
    }
    // The second 0 is an undo with nothing left to undo, which must change nothing.
    for (const int step : {3, 2, 1, 0, 0}) {
        Data.Undo();
        EXPECT_EQ(Data.Level(), levels[step]);
    }
    // Stops one short of the last level, so that a redo is still open for the next click to
    // discard.
    for (const int step : {1, 2, 3}) {
        Data.Redo();
        EXPECT_EQ(Data.Level(), levels[step]);
    }
    Click(Tap, {9, 0});
    EXPECT_FALSE(Data.CanRedo());
}

TEST_F(Editing, APasteReplacesItsSpanInEveryLaneAndStopsAtTheSongsEnd) {
    for (const MetreCoordinates cell : {MetreCoordinates{4, 1}, {4, 2}, {6, 1}, {6, 2}})
        Click(Tap, cell);
    Click(FlickEast, {11, 3}, 1);
    Click(FlickEast, {12, 0}, 1);
    // Two beats from 4.2 reach up to but not including 6.2, so the copy holds the taps at 4.2 and
    // 6.1.
    Data.State.BrushData.CopyBeats = 2;
    Click(Copy, {4, 2});
    // Covers 10.0 up to 12.0. The copy of lane 1 is empty there, so the flick at 11.3 goes and the
    // one at 12.0 stays.
    Click(Paste, {10, 0});
    // The second tap would land on 21.1, past the last cell at 20.3, and is dropped.
    Click(Paste, {19, 2});
    EXPECT_EQ(Lane(0), "4.1:tap 4.2:tap 6.1:tap 6.2:tap 10.0:tap 11.3:tap 19.2:tap");
    EXPECT_EQ(Lane(1), "12.0:East");

    Data.State.BrushData.EraseBeats = 6;
    // Six beats from 6.1 end before 12.1, which takes in the flick at 12.0.
    Click(EraseArea, {6, 1});
    EXPECT_EQ(Lane(0), "4.1:tap 4.2:tap 19.2:tap");
    EXPECT_EQ(Lane(1), "");
}

TEST_F(Editing, NotesAndCopiesKeepTheirTimesWhenTheSubdivisionChanges) {
    Click(Tap, {0, 1});
    Click(HoldStart, {0, 2});
    Click(HoldEnd, {2, 1});
    Click(Copy, {0, 0});

    LevelEditorHelpers::DoubleBeatSubdivision(Data);
    Click(Paste, {4, 0});
    // Twice the pieces to a beat doubles the numbers: the hold of 7 pieces becomes 14, written
    // 1.6.
    EXPECT_EQ(Lane(), "0.2:tap 0.4:hold+1.6 4.2:tap 4.4:hold+1.6");

    LevelEditorHelpers::HalveBeatSubdivision(Data);
    LevelEditorHelpers::HalveBeatSubdivision(Data);
    Click(Paste, {8, 0});
    // At two pieces to a beat, the tap a quarter into the beat has no cell and is dropped. The
    // hold of 7 quarter beats is cut to 3 half beats, written 1.1.
    EXPECT_EQ(Lane(), "0.1:hold+1.1 4.1:hold+1.1 8.1:hold+1.1");

    LevelEditorHelpers::HalveBeatSubdivision(Data);
    LevelEditorHelpers::HalveBeatSubdivision(Data);
    // The subdivision was 2, so the second halving finds 1 and leaves it.
    EXPECT_EQ(Data.Level().Metre.PiecesPerBeat, 1);
}

TEST_F(Editing, TheGridFollowsTheTempo) {
    using namespace TempoHelpers;
    // Ten seconds at 120 beats a minute are 20 beats. The beat at the very end counts too, so 21 *
    // 4 = 84.
    EXPECT_EQ(TotalPieceCount(Data), 84);
    Data.State.MoveCaret(1.3f);
    // 1.3 s are 2.6 beats or 10.4 pieces, rounded down.
    EXPECT_EQ(CurrentPieceIndex(Data), 10);
    EXPECT_FLOAT_EQ(CoordinatesToPosition(Data, {2, 2}), 600);
    Data.State.MoveCaret(60);
    // The caret stops a tenth of a second before the end of the song.
    EXPECT_FLOAT_EQ(Data.State.TrackPosition.Value(), 9.9f);

    RhythmGameLevelInfo slowing = Data.Level();
    // Beat times are in microseconds. A piece is 60 high when a beat lasts 0.5 s, so beats of 0.25
    // s and 0.75 s give 30 and 90.
    slowing.Metre.BeatTimes = {0, 250'000, 1'000'000};
    Data.SetLevel(slowing);
    EXPECT_FLOAT_EQ(PieceHeight(Data, {0, 0}), 30);
    EXPECT_FLOAT_EQ(PieceHeight(Data, {1, 0}), 90);
}

TEST_F(Editing, TheCaretsTimeIsRoundedToATenth) {
    // With no song loaded, the caret is held back by LongestSong instead of the clip's length.
    Data.State.Clip.reset();
    const std::pair<float, std::string_view> cases[] = {
        {0.04f, "0:00.0"}, {1.26f, "0:01.3"}, {59.96f, "1:00.0"}, {LongestSong, "4:59.9"}};
    for (const auto& [seconds, shown] : cases) {
        Data.State.MoveCaret(seconds);
        EXPECT_EQ(TempoHelpers::CaretTime(Data), shown) << seconds;
    }
}

TEST(IntegerInput, IsClampedOrRefused) {
    // A number outside 1 to 250 is clamped, but one that does not fit an int is refused like any
    // other bad text.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {" +12 ", 12}, {"300", 250}, {"-4", 1},        {"", {}},
        {"+-4", {}},   {"1.5", {}},  {"Variable", {}}, {"2147483648", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LevelEditorHelpers::ParseAndClamp(text, 1, 250), expected) << text;
}

TEST(Waveform, AveragesEachSliceWhateverTheNumberOfSamples) {
    using testing::ElementsAre;
    const std::vector<float> samples{1, -1, 0.5f, 0};
    // Magnitudes are averaged, so 1 and -1 give 1 and do not cancel out.
    EXPECT_THAT(MeasureWaveform(samples, 2), ElementsAre(1, 0.25f));
    // With more slices than samples, the middle slice straddles both and gets (0.5 + 0) / 2.
    EXPECT_THAT(MeasureWaveform(std::span(samples).last(2), 3), ElementsAre(0.5f, 0.25f, 0));
    EXPECT_THAT(MeasureWaveform({}, 2), ElementsAre(0, 0));
}

} // namespace
} // namespace backline::editor
