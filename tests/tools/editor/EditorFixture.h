/*
 * Gives the editor tests a small level and song with round numbers, and a way to act on them and
 * read them back. Click goes through the same helper for each brush, and Lane prints the outcome,
 * so a test can compare plain strings.
 */
#pragma once

#include "concert/level/MetreHelpers.h"
#include "platform/audio/ClipPlayer.h"
#include "tools/editor/LevelEditorHelpers.h"

#include <gmock/gmock.h>

namespace backline::editor {

/// An empty level at 120 beats a minute and four pieces to a beat, against a song of ten seconds.
class EditorFixture : public testing::Test {
protected:
    EditorFixture() {
        RhythmGameLevelInfo level = RhythmGameLevelInfo::New(6);
        level.Metre.Bpm = 120;
        // Starts with an empty history, so a test can undo no further than its own edits.
        Data.SetLevelAndClearUndo(MetreHelpers::Validate(level));
        Data.State.Clip =
            std::make_shared<Clip>(Clip{.Channels = 1, .SampleRate = 10, .Samples = std::vector(100, 0.0f)});
    }

    // The brush stays selected afterwards, and the other brush settings, such as CopyBeats, are
    // left as the test set them.
    void Click(Brush brush, MetreCoordinates cell, int lane = 0) {
        Data.State.BrushData.SelectedBrush = brush;
        LevelEditorHelpers::ProcessClick(Data, lane, cell);
    }

    /// As in "1.0:tap 2.3:hold+1.1 4.0:East".
    std::string Lane(int lane = 0) const {
        std::vector<std::string> notes;
        // The names bind to the fields by position, so they must follow the order in which the
        // note declares them.
        for (const auto& [type, beat, piece, hold, direction] : Data.Level().Lanes.at(lane).Items) {
            std::string kind(type == RhythmGameGesture::Flick ? EnumName(direction) : "tap");
            if (type == RhythmGameGesture::Hold)
                kind = fmt::format("hold+{}.{}", hold.DurationBeat, hold.DurationPiece);
            notes.push_back(fmt::format("{}.{}:{}", beat, piece, kind));
        }
        return fmt::to_string(fmt::join(notes, " "));
    }

    LevelEditorData Data;
};

} // namespace backline::editor
