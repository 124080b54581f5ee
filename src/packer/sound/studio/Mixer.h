#pragma once

#include "packer/sound/score/Score.h"
#include "packer/sound/studio/Signal.h"

namespace backline::score {

/// A finished piece. A song is heard as its backing with one of its two leads.
struct Mix {
    static constexpr std::size_t LowLead = 0;
    static constexpr std::size_t HighLead = 1;

    Signal Backing;
    std::vector<Signal> Leads; ///< Empty for a piece without a lead.
};

/// Plays every part, sets each to its level by measuring it, and masters the sum to the score's loudness.
/// A loop comes out exactly as long as its bars, with its tail folded onto its start.
Mix MixDown(const Score& score);

} // namespace backline::score
