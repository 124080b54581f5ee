/*
 * Works out a performer's level and power from its xp and its description. The description is
 * either the performer's own or looked up by id in the static data on each call. Level and
 * threshold rules are left to PerformerRules, while power comes from the description's table.
 */
#include "model/band/Performer.h"

#include "model/data/StaticData.h"
#include "model/rules/PerformerRules.h"

namespace backline {

Performer::Performer(int id, int xp, std::string itemInstanceId)
    : _id(id), _xp(xp), _itemInstanceId(std::move(itemInstanceId)) {}

// Id and xp stay 0, so the level is 1 until xp is added.
Performer::Performer(PerformerDescription description)
    : _ownDescription(std::make_shared<PerformerDescription>(std::move(description))) {}

void Performer::AddXp(int xp) {
    if (xp < 0)
        Throw(ExceptionType::InvalidOperation, "xp cannot be negative");
    _xp += xp;
}

const PerformerDescription& Performer::Description() const {
    return _ownDescription ? *_ownDescription : StaticData::Instance().PerformersById.at(_id);
}

int Performer::LevelPower() const {
    return PowerEntry(Level());
}

int Performer::PowerForLevel(int level) const {
    // Caps only the top: with 10 entries, level 12 reads the tenth, while level 0 still throws in
    // PowerEntry, as does any level for an empty table.
    return PowerEntry(std::min(level, static_cast<int>(Description().PowerPerLevel.size())));
}

int Performer::PowerEntry(int level) const {
    const auto& powers = Description().PowerPerLevel;
    // Levels count from 1 and the table from 0, so level 3 reads powers[2].
    if (level < 1 || level > std::ssize(powers))
        Throw(ExceptionType::OutOfRange, "Performer {} has no power for level {}", _id, level);
    return powers[level - 1];
}

bool Performer::IsShardValid(const PerformerShardDescription& shard) const {
    return PerformerRules::IsShardValid(Description(), shard);
}

int Performer::GetLevel(int xp, CharacterRarity rarity) {
    // The level editor's performers have no xp, and work without static data.
    return xp <= 0 ? 1 : PerformerRules::GetLevel(StaticData::Instance(), xp, rarity);
}

int Performer::GetMaxLevel(CharacterRarity rarity) {
    return PerformerRules::GetMaxLevel(StaticData::Instance(), rarity);
}

int Performer::GetNextLevelXpThreshold(int level, CharacterRarity rarity) {
    return PerformerRules::GetNextLevelXpThreshold(StaticData::Instance(), level, rarity);
}

} // namespace backline
