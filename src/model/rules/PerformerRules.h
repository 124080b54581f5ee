#pragma once

#include "model/data/PerformerData.h"

namespace backline {

struct StaticData;

/// Each of these throws InvalidOperation where the level table has no answer.
namespace PerformerRules {

int GetLevel(const StaticData& data, int xp, CharacterRarity rarity);
int GetMaxLevel(const StaticData& data, CharacterRarity rarity);
/// The total xp at which that level is left; 0 at the last.
int GetNextLevelXpThreshold(const StaticData& data, int level, CharacterRarity rarity);
bool IsShardValid(const PerformerDescription& performer, const PerformerShardDescription& shard);
int MaxShardsAtOnce(const StaticData& data);

} // namespace PerformerRules
} // namespace backline
