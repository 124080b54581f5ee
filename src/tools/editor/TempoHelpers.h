#pragma once

#include "tools/editor/LevelEditorData.h"

/// The level's metre in the grid's terms: rows, and canvas units from the start of the song.
namespace backline::editor::TempoHelpers {

/// Up to and including the beat in which the song ends.
int TotalBeatCount(const MetreData& metre, float trackLength);
int TotalBeatCount(const LevelEditorData& data);
int TotalPieceCount(const LevelEditorData& data);

int CurrentBeatIndex(const LevelEditorData& data);
int CurrentPieceIndex(const LevelEditorData& data);
/// The piece of the lowest row that is shown; negative near the start of the song.
int FirstShownPiece(const LevelEditorData& data);

/// As "4:59.9": the seconds rounded to a tenth, as the beat labels round them.
std::string CaretTime(const LevelEditorData& data);

float UnitsPerSecond(const LevelEditorData& data);
float CoordinatesToPosition(const LevelEditorData& data, MetreCoordinates cell);
/// The rows of a slow beat are taller, so that they stay level with the song.
float PieceHeight(const LevelEditorData& data, MetreCoordinates cell);

} // namespace backline::editor::TempoHelpers
