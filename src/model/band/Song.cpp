/*
 * Stores a song's id, level, instance id and fuel, and looks up its details in the static data on
 * each call.
 */
#include "model/band/Song.h"

#include "model/data/StaticData.h"

namespace backline {

Song::Song(int id, int level, std::string itemInstanceId, int fuel)
    : _id(id), _level(level), _itemInstanceId(std::move(itemInstanceId)), _currentFuel(fuel) {}

const SongDetails& Song::Details() const {
    return StaticData::Instance().SongDetailsById.at(_id);
}

} // namespace backline
