#pragma once

#include "packer/sound/score/Score.h"
#include "platform/audio/SoundPackage.h"

#include <span>

/// The sound design: which events there are, and what each does to the others.
namespace backline::score {

struct SongPackages {
    SoundPackage Song;
    SoundPackage Preview;
};

/// Renders the song. Throws Content when it clips or is off its level as the player will hear it.
SongPackages PackSong(const Score& song);

/// Renders what is built into the game: the loops and sounds, with the events that steer them.
SoundPackage PackShipping(std::span<const Score> pieces);

} // namespace backline::score
