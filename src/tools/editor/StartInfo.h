#pragma once

#include "concert/level/RhythmGameStartInfo.h"

namespace backline::editor {

class LevelEditorData;

/// Seconds. No song of the game is longer: a device plays no note after it, and the editor's grid reaches this far
/// without a song.
inline constexpr float LongestSong = 300;

/// The whole level from the caret's beat, played by the default band. Throws unless it can be played.
RhythmGameStartInfo GetStartInfo(const LevelEditorData& data);
/// Throws, saying why, unless this game has all that the record names, and the record all that a concert needs.
void RequirePlayable(const RhythmGameStartInfo& startInfo);

} // namespace backline::editor
