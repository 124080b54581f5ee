#pragma once

#include "packer/sound/score/Score.h"
#include "packer/sound/studio/Signal.h"

namespace backline::score {

/// Plays one part of a score, dry and at no particular level, for `frames` frames.
Signal Synthesize(const Score& score, const Part& part, std::size_t frames);

} // namespace backline::score
