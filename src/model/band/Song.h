#pragma once

#include "model/data/SongData.h"

#include <memory>

namespace backline {

/// A song in the player's library.
class Song {
public:
    Song(int id, int level, std::string itemInstanceId, int fuel);

    int Id() const { return _id; }
    int Level() const { return _level; }
    const std::string& ItemInstanceId() const { return _itemInstanceId; }
    int CurrentFuel() const { return _currentFuel; }

    /// Throws KeyNotFound for an id that is not in the static data.
    const SongDetails& Details() const;
    const std::string& NameKey() const { return Details().NameKey; }
    const std::string& DescriptionKey() const { return Details().DescriptionKey; }
    SongSubGenre Genre() const { return Details().Genre; }

    SongType TypeOfSong() const { return SongType::Song; }
    bool IsPlayableSong() const { return TypeOfSong() == SongType::Song; }

private:
    int _id;
    int _level;
    std::string _itemInstanceId;
    int _currentFuel;
};

/// Null for none.
using SongPtr = std::shared_ptr<const Song>;

} // namespace backline
