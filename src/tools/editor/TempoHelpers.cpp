/*
 * Converts between the caret's time, the level's beats and pieces, and heights on the grid. The
 * results are worked out anew from the data on each call, so they follow a change of metre, clip
 * or caret.
 */
#include "tools/editor/TempoHelpers.h"

#include "concert/level/MetreHelpers.h"

namespace backline::editor::TempoHelpers {

int TotalBeatCount(const MetreData& metre, float trackLength) {
    // Beats count from 0, so a track that ends in beat 7 has 8 beats.
    return MetreHelpers::TimeToCoordinates(metre, trackLength).Beat + 1;
}

int TotalBeatCount(const LevelEditorData& data) {
    return TotalBeatCount(data.Level().Metre, data.State.ClipLength());
}

int TotalPieceCount(const LevelEditorData& data) {
    return data.Level().Metre.PiecesPerBeat * TotalBeatCount(data);
}

int CurrentBeatIndex(const LevelEditorData& data) {
    return MetreHelpers::TimeToCoordinates(data.Level().Metre, data.State.TrackPosition.Value()).Beat;
}

int CurrentPieceIndex(const LevelEditorData& data) {
    return MetreHelpers::TimeToPieceIndex(data.Level().Metre, data.State.TrackPosition.Value());
}

std::string CaretTime(const LevelEditorData& data) {
    // Rounding comes before the split into minutes and seconds: 59.96 s becomes 600 tenths and
    // reads "1:00.0", not "0:60.0".
    const long tenths = std::lround(data.State.TrackPosition.Value() * 10);
    return fmt::format("{}:{:02}.{}", tenths / 600, tenths / 10 % 60, tenths % 10);
}

int FirstShownPiece(const LevelEditorData& data) {
    return CurrentPieceIndex(data) - data.DisplaySettings.RowsBelowCaret();
}

float UnitsPerSecond(const LevelEditorData& data) {
    // A row at the average tempo is RowHeight tall.
    return data.DisplaySettings.RowHeight * MetreHelpers::AveragePiecesPerSecond(data.Level().Metre);
}

float CoordinatesToPosition(const LevelEditorData& data, MetreCoordinates cell) {
    return MetreHelpers::CoordinatesToTime(data.Level().Metre, cell) * UnitsPerSecond(data);
}

float PieceHeight(const LevelEditorData& data, MetreCoordinates cell) {
    const MetreData& metre = data.Level().Metre;
    // At 200 units a second, a beat of 0.5 s with 4 pieces has rows of 25 units.
    return UnitsPerSecond(data) * MetreHelpers::BeatLength(metre, cell.Beat) / static_cast<float>(metre.PiecesPerBeat);
}

} // namespace backline::editor::TempoHelpers
