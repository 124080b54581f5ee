#pragma once

#include "tools/editor/LevelEditorData.h"

/// What the brushes do to a level. Those that take the data make one step of the history and announce it.
namespace backline::editor::LevelEditorHelpers {

using Items = decltype(LaneInformation::Items);
using Lanes = std::vector<LaneInformation>;

/// `None` for a brush that places no note.
RhythmGameGesture ToGesture(Brush brush);
GestureDirection ToDirection(Brush brush);
ItemInformation ToItem(Brush brush, MetreCoordinates cell);

/// Applies the selected brush. A click that changes nothing leaves no step.
void ProcessClick(LevelEditorData& data, int lane, MetreCoordinates cell);
/// Places the brush's note over whatever the cell holds, or takes it away when it is there already.
Items UpdateItemsOnClick(Items items, Brush brush, MetreCoordinates cell, int piecesPerBeat);
/// Ends at the cell the hold that is the lane's nearest earlier note.
Items HoldEnd(Items items, MetreCoordinates cell, int piecesPerBeat);
/// At or before the cell.
std::optional<ItemInformation> FindPreviousItem(const Items& items, MetreCoordinates cell);

BrushData Copy(BrushData brush, const RhythmGameLevelInfo& level, MetreCoordinates start);
/// Replaces the copied span in every lane. Notes that fall between the rows of a coarser grid are dropped.
Lanes Paste(const LevelEditorData& data, MetreCoordinates start);
Lanes EraseArea(Lanes lanes, MetreCoordinates start, int beats);

/// Without the notes before the first beat and after the beat in which the song ends.
RhythmGameLevelInfo TruncateLevel(RhythmGameLevelInfo level, float clipLength);
Items TruncateLaneItems(Items items, int beatCount);

void DoubleBeatSubdivision(LevelEditorData& data);
/// Drops the notes on odd pieces. An odd subdivision stays as it is.
void HalveBeatSubdivision(LevelEditorData& data);

/// Nothing unless the text is a 32-bit integer.
std::optional<int> ParseAndClamp(std::string_view text, int min, int max);
/// False, with nothing changed or announced, unless the text is such an integer.
bool ProcessIntegerInput(LevelEditorData& data, const std::function<void(int)>& setter, std::string_view text, int min,
                         int max);

} // namespace backline::editor::LevelEditorHelpers
