/*
 * Tracks which shards are picked for a fusion and works out where the gained experience leads.
 * Stacks are flattened into single units, and a pick is a position in that list, so sums and
 * counts are read back through the positions.
 */
#include "screens/performers/ShardSelection.h"

#include <algorithm>

namespace backline {

ShardSelection::ShardSelection(std::vector<ShardStack> stacks, int limit) : _limit(limit) {
    std::ranges::stable_sort(stacks, std::greater{}, [](const ShardStack& stack) { return stack.Shard.Xp; });
    for (const ShardStack& stack : stacks)
        _units.insert(_units.end(), std::max(stack.Count, 0), stack.Shard);
}

// Compares the ids in order, and ignores the picks and the limit.
bool ShardSelection::HasSameUnits(const ShardSelection& other) const {
    return std::ranges::equal(_units, other._units, {}, &PerformerShardDescription::Id, &PerformerShardDescription::Id);
}

SelectionState ShardSelection::StateOf(int position) const {
    if (_selected.contains(position))
        return SelectionState::Selected;
    // Picked units were answered above, so they stay `Selected` when the limit is reached.
    return IsFull() ? SelectionState::Inactive : SelectionState::Selectable;
}

void ShardSelection::Toggle(int position) {
    // Erasing comes first, so a picked unit can be dropped even when the selection is full.
    if (_selected.erase(position) == 0 && !IsFull() && position >= 0 && position < std::ssize(_units))
        _selected.insert(position);
}

std::map<int, int> ShardSelection::CountsByShardId() const {
    std::map<int, int> counts;
    for (const int position : _selected)
        ++counts[_units[position].Id];
    return counts;
}

int ShardSelection::Sum(int PerformerShardDescription::*figure) const {
    int sum = 0;
    for (const int position : _selected)
        sum += _units[position].*figure;
    return sum;
}

FusionPreview FusionPreview::Of(const Performer& performer, int gainedXp) {
    const auto startOf = [&](int level) {
        // A level starts where the one before it ends, and level 1 starts at 0.
        return level > 1 ? Performer::GetNextLevelXpThreshold(level - 1, performer.Rarity()) : 0;
    };
    const int xp = performer.Xp() + gainedXp;
    const int level = Performer::GetLevel(xp, performer.Rarity());
    const int power = performer.TotalPowerForLevel(level);

    // The last level has no end, so it shows the one before it, full.
    if (level >= performer.GetMaxLevel()) {
        const int span = startOf(level) - startOf(level - 1);
        return {level, power, span, span, 1, 0};
    }

    const int start = startOf(level);
    const int span = startOf(level + 1) - start;
    // If the level runs from 100 to 300, going from 80 to 150 fills 0 before, as 80 lies below the
    // start, and 50 / 200 = 0.25 after.
    const auto fillAt = [&](int total) { return static_cast<float>(std::max(total - start, 0)) / span; };
    return {level, power, xp - start, span, fillAt(performer.Xp()), fillAt(xp)};
}

} // namespace backline
