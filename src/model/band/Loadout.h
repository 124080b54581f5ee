#pragma once

#include "model/band/Song.h"

#include <vector>

// What the band loadout, the concert launch and the concert hand to one another.

namespace backline {

struct BandLoadoutSongCard {
    bool IsEmpty = false;
    bool IsHeadlinerSong = false;
    SongPtr SongInfo;
};

struct BandSongDataLoadout {
    SongPtr Headliner;
    std::vector<SongPtr> SupportingSongs;
};

struct SelectedGenreByPreformer {
    SongSubGenre LoadoutGenre{};
    int PerformerId = 0;

    bool operator==(const SelectedGenreByPreformer&) const = default;
};

} // namespace backline
