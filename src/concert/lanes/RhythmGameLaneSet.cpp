/*
 * Drives the lanes and the beat lines from one playing time. The set hands each lane its index,
 * passes timing and updates on to the lanes and then to the beat lines, and looks lanes up through
 * a map built from the serialized list. A beat line controller keeps a window of beats around the
 * playing time and lays one pooled line on each. Initialize has to come before the first update,
 * as positions are divided by the crossing time.
 */
#include "concert/lanes/RhythmGameLaneSet.h"

#include "concert/lanes/RhythmGameLane.h"
#include "concert/level/MetreHelpers.h"
#include "platform/scene/ContentCheck.h"

namespace backline {

BACKLINE_MEMBERS(RhythmGameBeatLineController, SpawnPoint, InputCircle, BeatLineTemplate, AmountToPreInitialize,
                 DeleteTime);
BACKLINE_MEMBERS(RhythmGameLaneSet, Lanes, BeatLineControllers);

void RhythmGameBeatLineController::Initialize(float timeToCross, MetreData metre) {
    _timeToCross = timeToCross;
    _metre = std::move(metre);
}

void RhythmGameBeatLineController::UpdatePlayingTime(float playingTime) {
    _earliestBeat = WalkTowards(_earliestBeat, playingTime - DeleteTime);
    _latestBeat = WalkTowards(_latestBeat, playingTime + _timeToCross);

    const int count = std::max(_latestBeat - _earliestBeat + 1, 0);
    // Lines are not tied to a beat, as each one is placed anew below, so adding and removing at
    // the back is enough.
    while (std::ssize(_spawnedItems) < count)
        _spawnedItems.emplace_back(_pool->Rent());
    while (std::ssize(_spawnedItems) > count) {
        _pool->Return(*_spawnedItems.back());
        _spawnedItems.pop_back();
    }

    const glm::vec3 circle = InputCircle->Position();
    const glm::vec3 way = SpawnPoint->Position() - circle;
    for (int beat = _earliestBeat; const auto& line : _spawnedItems) {
        const float share = (MetreHelpers::BeatToTime(_metre, beat++) - playingTime) / _timeToCross;
        line->SetPosition(circle + way * share);
        // Before the first beat and after a rewind, the last line can stand beyond the lanes' end.
        line->SetActive(share <= 1);
    }
}

int RhythmGameBeatLineController::WalkTowards(int beat, float time) const {
    // The walk starts from the last result, so a normal frame takes few steps and a rewind walks
    // back. With beats 0.5 apart, going up to time 8 stops at beat 15, as beat 16 is not before 8;
    // going down to time 3 stops at beat 7. Beat 0 is the floor.
    while (beat > 0 && time < MetreHelpers::BeatToTime(_metre, beat - 1))
        --beat;
    while (MetreHelpers::BeatToTime(_metre, beat + 1) < time)
        ++beat;
    return beat;
}

void RhythmGameLaneSet::LaneInfo::MapFields(FieldMap& fields) {
    fields("Index", Index)("Lane", Lane);
}

void RhythmGameLaneSet::MapLanes() {
    for (const auto& [index, lane] : Lanes) {
        if (!_laneMap.emplace(index, lane).second)
            Throw(ExceptionType::InvalidArgument, "Two lanes have the index {}", index);
    }
}

void RhythmGameLaneSet::Check(ContentCheck& check) {
    MapLanes();
    // Map keys are distinct and sorted, so the right count with the right first and last key
    // leaves no gap. The count is tested first, which keeps an empty map from being read.
    const bool isEveryLane = std::ssize(_laneMap) == ConcertLaneCount && _laneMap.begin()->first == 0 &&
                             _laneMap.rbegin()->first == ConcertLaneCount - 1;
    if (!isEveryLane)
        check.Fail(fmt::format("the lanes' indices are not 0 to {}", ConcertLaneCount - 1));
}

RhythmGameLane& RhythmGameLaneSet::GetLane(int index) const {
    if (!DoesLaneExist(index))
        Throw(ExceptionType::KeyNotFound, "No lane has the index {}", index);
    return *_laneMap.at(index);
}

void RhythmGameLaneSet::Initialize(float timeToCross, const MetreData& metre, float holdGestureInterval) const {
    for (const auto& [index, lane] : Lanes)
        lane->Initialize(index, timeToCross, metre, holdGestureInterval);
    for (const auto& beatLines : BeatLineControllers)
        beatLines->Initialize(timeToCross, metre);
}

void RhythmGameLaneSet::UpdatePlayingTime(float playingTime, float deltaTime) const {
    for (const LaneInfo& entry : Lanes)
        entry.Lane->UpdatePlayingTime(playingTime, deltaTime);
    for (const auto& beatLines : BeatLineControllers)
        beatLines->UpdatePlayingTime(playingTime);
}

void RhythmGameLaneSet::DeleteMissedFrets() const {
    for (const LaneInfo& entry : Lanes)
        entry.Lane->DeleteMissedFrets();
}

bool RhythmGameLaneSet::HasSpawnedItems() const {
    // Missed notes that are still travelling out count too.
    return std::ranges::any_of(Lanes, [](const LaneInfo& entry) { return entry.Lane->HasSpawnedItems(); });
}

} // namespace backline
