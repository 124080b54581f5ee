/*
 * Finds which of the player's shards a performer accepts and whether they are enough for a
 * level-up. The check adds the xp of the accepted stacks to the performer's own and compares the
 * sum with the next threshold. Amounts come from the inventory and shard records from the static
 * data; no shard is spent here.
 */
#include "model/band/PerformerShardHelpers.h"

#include "model/data/StaticData.h"
#include "model/user/Inventory.h"

namespace backline::PerformerShardHelpers {
namespace {

// Turns the inventory's null for a performer that is not owned into an exception, so callers can
// dereference the result without a check.
PerformerPtr RequirePerformer(const InventoryReadWrapper& inventory, int performerId) {
    PerformerPtr performer = inventory.PerformerById(performerId);
    if (!performer)
        Throw(ExceptionType::KeyNotFound, "The player does not own performer {}", performerId);
    return performer;
}

} // namespace

int GetIdFromName(const std::string& shardName) {
    return StaticData::Instance().PerformerShardsByName.at(shardName).Id;
}

std::string GetNameFromId(int shardId) {
    return StaticData::Instance().PerformerShardsById.at(shardId).ItemName;
}

std::vector<ShardStack> GetValidShardsFromInventory(const InventoryReadWrapper& inventory, int performerId) {
    const PerformerPtr performer = RequirePerformer(inventory, performerId);
    std::vector<ShardStack> stacks;
    for (const auto& [name, count] : inventory.PerformerShardAmounts()) {
        const PerformerShardDescription& shard = StaticData::Instance().PerformerShardsByName.at(name);
        if (performer->IsShardValid(shard))
            stacks.push_back({shard, count});
    }
    return stacks;
}

// Counts shards, not stacks: stacks of 3 and 5 give 8.
int GetPerformerShardCount(const InventoryReadWrapper& inventory, int performerId) {
    int count = 0;
    for (const ShardStack& stack : GetValidShardsFromInventory(inventory, performerId))
        count += stack.Count;
    return count;
}

bool PerformerHasEnoughShardsForLevelUp(const InventoryReadWrapper& inventory, int performerId) {
    const PerformerPtr performer = RequirePerformer(inventory, performerId);
    if (performer->IsMaxLevel())
        return false;

    // Summed in 64 bits, since 50000 shards of 50000 xp already exceed an int. Starting from the
    // xp already held, 80 plus two shards of 15 makes 110, which meets a threshold of 100.
    std::int64_t xp = performer->Xp();
    for (const ShardStack& stack : GetValidShardsFromInventory(inventory, performerId))
        xp += std::int64_t{stack.Shard.Xp} * stack.Count;
    return xp >= Performer::GetNextLevelXpThreshold(performer->Level(), performer->Rarity());
}

bool CanAnyPerformerLevelUp(const InventoryReadWrapper& inventory) {
    // Each performer is weighed against the whole stock of shards, so two that pass may be
    // counting the same ones. Without performers the answer is false.
    return std::ranges::any_of(inventory.Performers(), [&](const PerformerPtr& performer) {
        return PerformerHasEnoughShardsForLevelUp(inventory, performer->Id());
    });
}

} // namespace backline::PerformerShardHelpers
