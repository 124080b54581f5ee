/*
 * Keeps each level as shared lanes plus a remainder without them, and Pop joins copies of the two
 * again.
 */
#include "tools/editor/LevelStack.h"

#include <utility>

namespace backline::editor {

void LevelStack::Push(RhythmGameLevelInfo level) {
    Snapshot snapshot;
    // Emptying the level's lanes here matters, because Pop appends to the stored remainder.
    for (LaneInformation& lane : std::exchange(level.Lanes, {}))
        snapshot.Lanes.push_back(Share(snapshot.Lanes.size(), std::move(lane)));
    snapshot.WithoutLanes = std::move(level);
    _snapshots.push_back(std::move(snapshot));
}

RhythmGameLevelInfo LevelStack::Pop() {
    RhythmGameLevelInfo level = std::move(_snapshots.back().WithoutLanes);
    for (const auto& lane : _snapshots.back().Lanes)
        level.Lanes.push_back(*lane);
    _snapshots.pop_back();
    return level;
}

std::shared_ptr<const LaneInformation> LevelStack::Share(std::size_t index, LaneInformation lane) const {
    if (!IsEmpty()) {
        // Only the top snapshot's lane at the same index is compared; the same lane at another
        // index is stored anew.
        const auto& beneath = _snapshots.back().Lanes;
        if (index < beneath.size() && *beneath[index] == lane)
            return beneath[index];
    }
    return std::make_shared<const LaneInformation>(std::move(lane));
}

} // namespace backline::editor
