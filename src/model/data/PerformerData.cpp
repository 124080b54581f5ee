/*
 * Ties performers, their level tables and their shards to JSON keys, and resolves what a shard is
 * for. A shard's target arrives as text whose meaning depends on the shard's type, so it is
 * interpreted after the whole record has been read.
 */
#include "model/data/PerformerData.h"

#include "platform/base/Json.h"

namespace backline {

void PerformerDescription::MapJson(JsonMap& json) {
    json("id", Id)("n", NameKey)("sn", ShortNameKey)("fn", FirstNameKey)("ln", LastNameKey)("bo", BioKey);
    json("r", Rarity)("ro", Role)("gvi", GenderVoiceIndex)("bp", BasePower)("ppl", PowerPerLevel)("pg", Genre);
}

void PerformerLevelDescription::MapJson(JsonMap& json) {
    json("l", Level)("ct", CommonNextLevelThreshold)("ut", UncommonNextLevelThreshold);
    json("rt", RareNextLevelThreshold)("et", EpicNextLevelThreshold);
}

void PerformerLevelSetting::MapJson(JsonMap& json) {
    json("l", Level)("s", ShardCost);
    json("c", UnityCostByCommon)("u", UnityCostByUncommon)("r", UnityCostByRare)("e", UnityCostByEpic);
}

void PerformerShardDescription::MapJson(JsonMap& json) {
    json("id", Id)("in", ItemName)("t", Type)("xp", Xp)("uc", UnityCost)("ta", Target);
}

// Fills the one optional that fits Type and leaves the other two as they were. After a change of
// Type on the same object, an earlier target would still be set.
void PerformerShardDescription::UpdateTarget() {
    switch (Type) {
    case PerformerShardType::Generic:
        return;
    case PerformerShardType::Genre:
        // A name that does not parse gives the first member, RootsReggae, rather than an
        // exception; the role below likewise becomes Vocals.
        GenreTarget = ParseEnum<SongSubGenre>(Target).value_or(SongSubGenre{});
        return;
    case PerformerShardType::Instrument:
        InstrumentTarget = ParseEnum<CharacterRole>(Target).value_or(CharacterRole{});
        return;
    case PerformerShardType::Performer:
        PerformerTarget = ParseNumber<int>(Trim(Target));
        // Tests whether a number was parsed, not whether it is zero, so " 12 " gives 12 and "0" is
        // accepted.
        if (!PerformerTarget)
            Throw(ExceptionType::Format, "The target of shard {} is no performer id: '{}'", Id, Target);
        return;
    }
    Throw(ExceptionType::General, "Invalid {0}: {1}", "PerformerShardType", static_cast<int>(Type));
}

} // namespace backline
