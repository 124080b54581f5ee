#pragma once

#include "model/data/Enums.h"

#include <optional>
#include <string>
#include <vector>

namespace backline {

class JsonMap;

struct PerformerDescription {
    int Id = 0;
    std::string NameKey;
    std::string ShortNameKey;
    std::string FirstNameKey;
    std::string LastNameKey;
    std::string BioKey;
    CharacterRarity Rarity{};
    CharacterRole Role{};
    VoiceGender GenderVoiceIndex{};
    float BasePower = 0;
    /// The first entry is level 1.
    std::vector<int> PowerPerLevel;
    SongSubGenre Genre{};

    void MapJson(JsonMap& json);
};

/// The total xp at which a performer leaves this level; 0 where it is the last for that rarity.
struct PerformerLevelDescription {
    int Level = 0;
    int CommonNextLevelThreshold = 0;
    int UncommonNextLevelThreshold = 0;
    int RareNextLevelThreshold = 0;
    int EpicNextLevelThreshold = 0;

    void MapJson(JsonMap& json);
};

/// What a level-up costs.
struct PerformerLevelSetting {
    int Level = 0;
    int ShardCost = 0;
    int UnityCostByCommon = 0;
    int UnityCostByUncommon = 0;
    int UnityCostByRare = 0;
    int UnityCostByEpic = 0;

    void MapJson(JsonMap& json);
};

struct PerformerShardDescription {
    int Id = 0;
    /// The shard's catalogue item id.
    std::string ItemName;
    PerformerShardType Type{};
    int Xp = 0;
    int UnityCost = 0;
    std::string Target;

    std::optional<SongSubGenre> GenreTarget;
    std::optional<CharacterRole> InstrumentTarget;
    std::optional<int> PerformerTarget;

    /// Reads `Target` as what the shard's type says it is.
    void UpdateTarget();
    void MapJson(JsonMap& json);
    void OnJsonRead() { UpdateTarget(); }
};

} // namespace backline
