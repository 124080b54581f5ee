#pragma once

#include "concert/level/RhythmGameLevelInfo.h"

#include <memory>

namespace backline::editor {

/// Whole levels, last in, first out. A lane that equals the one beneath it is stored once, so that a long history of
/// clicks costs one lane each.
class LevelStack {
public:
    bool IsEmpty() const { return _snapshots.empty(); }
    void Clear() { _snapshots.clear(); }
    void Push(RhythmGameLevelInfo level);
    /// It must not be empty.
    RhythmGameLevelInfo Pop();

private:
    struct Snapshot {
        RhythmGameLevelInfo WithoutLanes;
        std::vector<std::shared_ptr<const LaneInformation>> Lanes;
    };

    std::shared_ptr<const LaneInformation> Share(std::size_t index, LaneInformation lane) const;

    std::vector<Snapshot> _snapshots;
};

} // namespace backline::editor
