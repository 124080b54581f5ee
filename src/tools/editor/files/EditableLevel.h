#pragma once

#include "concert/level/RhythmGameLevelInfo.h"

namespace backline::editor {

/// Throws Format, saying why, unless the grid can show the level and every edit keeps it playable. Its beat times
/// must be there.
void RequireEditable(const RhythmGameLevelInfo& level);
/// A level file's text as an editable level. Throws Format.
RhythmGameLevelInfo ParseEditableLevel(std::string_view json);

} // namespace backline::editor
