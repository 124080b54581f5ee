#pragma once

#include "model/data/PerformerData.h"

#include <memory>

namespace backline {

/// A performer with its experience. All but the id, the instance id and the xp comes from the static data, and throws
/// KeyNotFound for an id that is not in it.
class Performer {
public:
    Performer(int id, int xp, std::string itemInstanceId = {});
    /// One that the static data does not know, such as the level editor's.
    explicit Performer(PerformerDescription description);

    int Id() const { return _id; }
    /// Empty for one that the player does not own.
    const std::string& ItemInstanceId() const { return _itemInstanceId; }
    int Xp() const { return _xp; }
    void SetXp(int xp) { _xp = xp; }
    /// Throws InvalidOperation for a negative amount.
    void AddXp(int xp);

    const PerformerDescription& Description() const;
    const std::string& NameKey() const { return Description().NameKey; }
    const std::string& ShortNameKey() const { return Description().ShortNameKey; }
    const std::string& BioKey() const { return Description().BioKey; }
    CharacterRole Role() const { return Description().Role; }
    CharacterRarity Rarity() const { return Description().Rarity; }
    VoiceGender VoiceIndex() const { return Description().GenderVoiceIndex; }
    float BasePower() const { return Description().BasePower; }
    SongSubGenre PerformerGenre() const { return Description().Genre; }

    int Level() const { return GetLevel(_xp, Rarity()); }
    int GetMaxLevel() const { return GetMaxLevel(Rarity()); }
    bool IsMaxLevel() const { return Level() >= GetMaxLevel(); }

    /// Throws OutOfRange when the description has no entry for the level.
    int LevelPower() const;
    int TotalPower() const { return LevelPower() + static_cast<int>(BasePower()); }
    /// A level beyond the description's has the power of its last.
    int PowerForLevel(int level) const;
    int TotalPowerForLevel(int level) const { return PowerForLevel(level) + static_cast<int>(BasePower()); }

    bool IsShardValid(const PerformerShardDescription& shard) const;

    static int GetLevel(int xp, CharacterRarity rarity);
    static int GetMaxLevel(CharacterRarity rarity);
    static int GetNextLevelXpThreshold(int level, CharacterRarity rarity);

private:
    int PowerEntry(int level) const;

    int _id = 0;
    int _xp = 0;
    std::string _itemInstanceId;
    std::shared_ptr<const PerformerDescription> _ownDescription;
};

/// Screens share the inventory's own record, so they see it level up. Null for none.
using PerformerPtr = std::shared_ptr<const Performer>;

} // namespace backline
