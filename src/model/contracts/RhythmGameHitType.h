#pragma once

#include "platform/base/Enum.h"

namespace backline {

/// The grade of a touch.
enum class RhythmGameHitType { Miss, Great, Perfect, PerfectPlus };
BACKLINE_ENUM(RhythmGameHitType, Miss, Great, Perfect, PerfectPlus)

} // namespace backline
