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

/// A set list of songs that the player owns, by instance id.
struct InventorySongs {
    std::string HeadlinerSongItemInstanceId;
    std::vector<std::string> SupportingSongIds;
};

/// A set list of any songs, by static id.
struct GenericSongs {
    int HeadlinerSongId = 0;
    std::vector<int> SupportingSongIds;
};

struct BandSongLoadout {
    backline::InventorySongs InventorySongs;
    backline::GenericSongs GenericSongs;
};

struct BandMemberPerformanceStats {
    std::vector<int> Wave;
};

/// The range of a raw figure, and the range in which the player is shown it.
struct PlayerFacingVariables {
    float RawMin = 0;
    float RawMax = 0;
    float FacingMin = 0;
    float FacingMax = 0;
};

struct SelectedGenreByPreformer {
    SongSubGenre LoadoutGenre{};
    int PerformerId = 0;

    bool operator==(const SelectedGenreByPreformer&) const = default;
};

} // namespace backline
