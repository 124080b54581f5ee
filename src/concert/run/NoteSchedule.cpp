/*
 * Picks the notes that one run will play and hands them out as the clock advances. The constructor
 * turns each note's place in the metre into seconds, drops those outside the run and records the
 * last time kept. `SpawnBefore` then empties the queues from the front, so a note is spawned once
 * and does not return.
 */
#include "concert/run/NoteSchedule.h"

#include "concert/lanes/RhythmGameLane.h"
#include "concert/lanes/RhythmGameLaneSet.h"
#include "concert/level/MetreHelpers.h"
#include "concert/level/RhythmGameStartInfo.h"

namespace backline {

NoteSchedule::NoteSchedule(const RhythmGameStartInfo& startInfo, const RhythmGameLaneSet& lanes) {
    const RhythmGameLevelInfo& level = startInfo.LevelInfo;
    const bool startsOnBeat = startInfo.BeatIndex > 0;
    // A start on a beat ignores `EndTime`, and an end time of 0 means that the run has no early
    // end.
    const bool endsEarly = !startsOnBeat && startInfo.EndTime > 0.0005f;
    _startTime = startsOnBeat ? MetreHelpers::BeatToTime(level.Metre, startInfo.BeatIndex) : startInfo.StartTime;
    _actualFinishTime = _startTime;

    _items.resize(level.Lanes.size());
    for (int index = 0; index < std::ssize(_items); ++index) {
        // The queue stays empty but keeps its place, so an index means the same lane here and in
        // the lane set.
        if (!lanes.DoesLaneExist(index))
            continue;
        for (const ItemInformation& item : level.Lanes[index].Items) {
            const float time =
                MetreHelpers::CoordinatesToTime(level.Metre, ItemInformationExtensions::Coordinates(item));
            if (time < _startTime || (endsEarly && time > startInfo.EndTime))
                continue;
            _items[index].push_back({time, item});
            _actualFinishTime = std::max(_actualFinishTime, time);
        }
    }
}

bool NoteSchedule::IsEmpty() const {
    return std::ranges::all_of(_items, [](const auto& queue) { return queue.empty(); });
}

void NoteSchedule::SpawnBefore(float time, const RhythmGameLaneSet& lanes) {
    for (int index = 0; index < std::ssize(_items); ++index) {
        // Only the front is tested, which relies on the level listing each lane's notes in order
        // of time. A note at exactly `time` waits for a later call.
        for (auto& queue = _items[index]; !queue.empty() && queue.front().Time < time; queue.pop_front())
            lanes.GetLane(index).Spawn(queue.front().Item, queue.front().Time);
    }
}

} // namespace backline
