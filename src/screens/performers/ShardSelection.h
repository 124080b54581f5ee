#pragma once

#include "model/band/Performer.h"
#include "model/band/PerformerShardHelpers.h"

#include <map>
#include <set>

namespace backline {

enum class SelectionState { Selectable, Selected, Inactive };

/// The shards that one performer can take, laid out one by one with the best first, and those picked for a fusion.
class ShardSelection {
public:
    ShardSelection() = default;
    ShardSelection(std::vector<ShardStack> stacks, int limit);

    const std::vector<PerformerShardDescription>& Units() const { return _units; }
    bool HasSameUnits(const ShardSelection& other) const;

    int Limit() const { return _limit; }
    int Count() const { return static_cast<int>(_selected.size()); }
    bool IsFull() const { return Count() >= _limit; }
    SelectionState StateOf(int position) const;
    /// Does nothing for an inactive unit, or a position that has none.
    void Toggle(int position);

    int Xp() const { return Sum(&PerformerShardDescription::Xp); }
    int UnityCost() const { return Sum(&PerformerShardDescription::UnityCost); }
    std::map<int, int> CountsByShardId() const;

private:
    int Sum(int PerformerShardDescription::*figure) const;

    std::vector<PerformerShardDescription> _units;
    std::set<int> _selected;
    int _limit = 0;
};

/// Where more experience would take a performer, and the bar of the level that it ends in.
struct FusionPreview {
    int Level = 0;
    int Power = 0;
    int XpInLevel = 0;
    int LevelSpan = 0;
    float FillBefore = 0;
    float FillAfter = 0;

    static FusionPreview Of(const Performer& performer, int gainedXp);
};

} // namespace backline
