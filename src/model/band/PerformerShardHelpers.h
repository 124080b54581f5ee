#pragma once

#include "model/data/PerformerData.h"

namespace backline {

class InventoryReadWrapper;

struct ShardStack {
    PerformerShardDescription Shard;
    int Count = 0;
};

/// Each throws KeyNotFound for a shard that the static data lacks, or a performer that the player does not own.
namespace PerformerShardHelpers {

int GetIdFromName(const std::string& shardName);
std::string GetNameFromId(int shardId);

/// The player's shards that this performer accepts, in the inventory's order.
std::vector<ShardStack> GetValidShardsFromInventory(const InventoryReadWrapper& inventory, int performerId);
int GetPerformerShardCount(const InventoryReadWrapper& inventory, int performerId);
bool PerformerHasEnoughShardsForLevelUp(const InventoryReadWrapper& inventory, int performerId);
bool CanAnyPerformerLevelUp(const InventoryReadWrapper& inventory);

} // namespace PerformerShardHelpers
} // namespace backline
