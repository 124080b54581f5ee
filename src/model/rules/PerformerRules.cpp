/*
 * Answers questions about performer levels and shards from the static data. The level table has
 * one threshold column per rarity, so a rarity is first turned into a pointer to its column, which
 * the level methods then apply to the rows. A threshold of 0 marks the level that cannot be left.
 */
#include "model/rules/PerformerRules.h"

#include "model/data/StaticData.h"
#include "model/rules/KnownIds.h"

namespace backline {
namespace {

using Threshold = int PerformerLevelDescription::*;

/// Null for a rarity that has no levels.
Threshold FindThreshold(CharacterRarity rarity) {
    switch (rarity) {
    case CharacterRarity::Common:
        return &PerformerLevelDescription::CommonNextLevelThreshold;
    case CharacterRarity::Uncommon:
        return &PerformerLevelDescription::UncommonNextLevelThreshold;
    case CharacterRarity::Rare:
        return &PerformerLevelDescription::RareNextLevelThreshold;
    case CharacterRarity::Epic:
        return &PerformerLevelDescription::EpicNextLevelThreshold;
    default:
        return nullptr;
    }
}

// For callers that cannot go on without a column; the null is turned into an exception before it
// could be dereferenced.
Threshold RequireThreshold(CharacterRarity rarity) {
    const Threshold threshold = FindThreshold(rarity);
    if (!threshold)
        Throw(ExceptionType::InvalidOperation, "Invalid rarity: {0}", FormatValue(rarity));
    return threshold;
}

} // namespace

int PerformerRules::GetLevel(const StaticData& data, int xp, CharacterRarity rarity) {
    // Answered before the rarity is looked at, so a performer without xp is level 1 even for a
    // rarity that has no column.
    if (xp <= 0)
        return 1;
    const Threshold threshold = FindThreshold(rarity);
    if (!threshold)
        Throw(ExceptionType::InvalidOperation, "Invalid rarity: {0}.", FormatValue(rarity));

    // The rows may come in any order: the answer is the lowest level that has not been left.
    std::optional<int> level;
    for (const PerformerLevelDescription& row : data.PerformerLevels) {
        // With thresholds 100, 300 and 0 for levels 1 to 3, an xp of 150 matches levels 2 and 3,
        // and the lower one wins. The comparison is strict: exactly 100 xp is already level 2.
        if (row.*threshold == 0 || xp < row.*threshold)
            level = std::min(row.Level, level.value_or(row.Level));
    }
    // Reached when the xp is past each threshold and no row holds a 0 for this rarity.
    if (!level)
        Throw(ExceptionType::InvalidOperation, "Invalid XP: {0}, rarity: {1}.", xp, FormatValue(rarity));
    return *level;
}

int PerformerRules::GetMaxLevel(const StaticData& data, CharacterRarity rarity) {
    const auto canBeLeft = [](int threshold) { return threshold > 0; };
    // Each positive threshold leads one level up from level 1: 100, 300 and 0 give 1 + 2 = 3.
    return 1 + static_cast<int>(std::ranges::count_if(data.PerformerLevels, canBeLeft, RequireThreshold(rarity)));
}

int PerformerRules::GetNextLevelXpThreshold(const StaticData& data, int level, CharacterRarity rarity) {
    const auto row = std::ranges::find(data.PerformerLevels, level, &PerformerLevelDescription::Level);
    if (row == data.PerformerLevels.end())
        Throw(ExceptionType::InvalidOperation, "Can't find level info for level/rarity: {0}/{1}", level,
              FormatValue(rarity));
    return (*row).*RequireThreshold(rarity);
}

bool PerformerRules::IsShardValid(const PerformerDescription& performer, const PerformerShardDescription& shard) {
    // Just the target that belongs to the shard's type is read, so that one must be set; the
    // others may stay empty.
    switch (shard.Type) {
    case PerformerShardType::Generic:
        return true;
    case PerformerShardType::Genre:
        return shard.GenreTarget.value() == performer.Genre;
    case PerformerShardType::Instrument:
        return shard.InstrumentTarget.value() == performer.Role;
    case PerformerShardType::Performer:
        return shard.PerformerTarget.value() == performer.Id;
    }
    Throw(ExceptionType::InvalidOperation, "Invalid Type: {0}", FormatValue(shard.Type));
}

int PerformerRules::MaxShardsAtOnce(const StaticData& data) {
    const auto* tunable = FindById(data.Tunables, KnownIds::MaxShardFusionCount);
    // Without the tunable the limit is 0, not unlimited.
    return tunable ? tunable->IntegerValue : 0;
}

} // namespace backline
