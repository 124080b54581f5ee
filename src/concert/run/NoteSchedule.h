#pragma once

#include "concert/level/RhythmGameLevelInfo.h"

#include <deque>

namespace backline {

class RhythmGameLaneSet;
struct RhythmGameStartInfo;

/// The notes of one run that have yet to appear, in a time-ordered queue for each lane.
class NoteSchedule {
public:
    NoteSchedule() = default;
    /// Takes the notes between the record's start and end, of the lanes that the scene has. The level must be
    /// validated.
    NoteSchedule(const RhythmGameStartInfo& startInfo, const RhythmGameLaneSet& lanes);

    float StartTime() const { return _startTime; }
    /// The time of the last note, and never before the start.
    float FinishTime() const { return _actualFinishTime; }
    bool IsEmpty() const;
    /// Hands the lanes every note that is due before `time`.
    void SpawnBefore(float time, const RhythmGameLaneSet& lanes);

private:
    struct TimedItem {
        float Time = 0;
        ItemInformation Item;
    };

    std::vector<std::deque<TimedItem>> _items;
    float _startTime = 0;
    float _actualFinishTime = 0;
};

} // namespace backline
