/*
 * Fills the static data for performers, shards, songs and collectables from their entries in the
 * content. Each reader defines an id, derives text keys and item names from it, and adds both a
 * description and an item to the shared `DataBuild`. Names are built from ids by fixed patterns,
 * so other content has to follow the same patterns. Order matters for performers: rarities are
 * needed to read them, and they are needed to make their shards.
 */
#include "model/rules/ItemIds.h"
#include "model/rules/KnownIds.h"
#include "packer/data/DataBuild.h"

namespace backline::data {

namespace {

// What performers of one rarity share. Index 0 of `PowerPerLevel` belongs to level 1.
struct Rarity {
    float BasePower = 0;
    std::vector<int> PowerPerLevel;
    int DuplicateShards = 0;
};

// Adds the rarity's thresholds to the common level table, where each row is a level and each
// rarity has its own column, and returns the values that ReadPerformer copies.
Rarity ReadRarity(DataBuild& build, const Entry& entry) {
    static const std::map<CharacterRarity, int PerformerLevelDescription::*> columns = {
        {CharacterRarity::Common, &PerformerLevelDescription::CommonNextLevelThreshold},
        {CharacterRarity::Uncommon, &PerformerLevelDescription::UncommonNextLevelThreshold},
        {CharacterRarity::Rare, &PerformerLevelDescription::RareNextLevelThreshold},
        {CharacterRarity::Epic, &PerformerLevelDescription::EpicNextLevelThreshold},
    };
    const auto column = columns.find(entry.Get<CharacterRarity>("name"));
    // The column is used below without another test, so this check has to come first.
    entry.Check(column != columns.end(), "this rarity has no levels");

    const auto xp = entry.List<int>("xp");
    // The last level has no next one, hence the closing 0.
    entry.Check(xp.size() >= 3 && xp.back() == 0, "'xp' needs three levels or more, and must end in 0");
    // Looks for a neighbor that does not rise, leaving out the closing 0, which would always break
    // the order. 100, 250, 0 passes; 100, 100, 0 does not.
    entry.Check(xp.front() > 1 && std::adjacent_find(xp.begin(), xp.end() - 1, std::greater_equal()) == xp.end() - 1,
                "'xp' must rise from above 1");

    Rarity rarity{.BasePower = entry.Get<float>("basePower"), .DuplicateShards = entry.Count("duplicateShards")};
    auto& levels = build.Data.Static.PerformerLevels;
    for (int index = 0; index < std::ssize(xp); ++index) {
        // Rarities share the rows, and the table grows to the longest list. After one with three
        // levels, one with five fills rows 1 to 3 and adds 4 and 5. The index rises by one, so it
        // is never past the next free row.
        if (index == std::ssize(levels))
            levels.push_back({.Level = index + 1});
        levels[index].*column->second = xp[index];
        // Level 1 adds nothing: with 5 per level the list is 0, 5, 10 and so on.
        rarity.PowerPerLevel.push_back(index * entry.Count("powerPerLevel"));
    }
    return rarity;
}

// ReadPerformer refers to the shard by this name and ReadShards creates it, so both must take it
// from here.
std::string OwnShardOf(int performerId) {
    return fmt::format("shard_performer_{}", performerId);
}

void ReadPerformer(DataBuild& build, const Entry& entry, const std::map<CharacterRarity, Rarity>& rarities) {
    const int id = build.DefineId(entry, "performer");
    const auto rarity = rarities.find(entry.Get<CharacterRarity>("rarity"));
    entry.Check(rarity != rarities.end(), "this rarity has no levels");
    const auto text = [&](const char* part) { return build.TextKey(entry, fmt::format("Performer_{}_{}", id, part)); };
    const auto role = entry.Get<CharacterRole>("role");
    // Passes unless this performer is one that the tutorial puts on stage in a different role.
    for (const auto& [tutorialRole, tutorialId] : KnownIds::SecondConcertBand) {
        entry.Check(id != tutorialId || role == tutorialRole,
                    fmt::format("the second concert's tutorial has performer {} play {}", id, EnumName(tutorialRole)));
    }

    build.Data.Static.Performers.push_back({
        .Id = id,
        .NameKey = text("Name"),
        .ShortNameKey = text("FirstName"),
        .FirstNameKey = text("FirstName"),
        .LastNameKey = text("LastName"),
        .BioKey = text("Bio"),
        .Rarity = rarity->first,
        .Role = role,
        .GenderVoiceIndex = entry.Get<VoiceGender>("voice"),
        .BasePower = rarity->second.BasePower,
        .PowerPerLevel = rarity->second.PowerPerLevel,
        .Genre = entry.Get<SongSubGenre>("genre"),
    });

    const auto itemId = ItemIdOf(ItemClass::Performer, id);
    build.AddItem(entry, itemId, ItemClass::Performer).DisplayName = text("Name");
    // ReadShards adds this item later, once the performers are complete.
    build.Refer(entry, "item", OwnShardOf(id));
    build.Data.Static.GachaDuplicateSettings.push_back({itemId, OwnShardOf(id), rarity->second.DuplicateShards});
}

// One entry makes a whole family of shards with equal values: a single generic one, or one for
// each genre, instrument or performer.
void ReadShards(DataBuild& build, const Entry& entry) {
    const auto type = entry.Get<PerformerShardType>("type");
    // The entry gives the first id and the shards count up from it. An entry with id 10 and four
    // targets takes 10 to 13, so the next entry must start beyond that.
    int id = entry.Count("id");
    const auto add = [&](const std::string& itemId, std::string_view target) {
        build.Define(entry, "shard", std::to_string(id));
        build.AddItem(entry, itemId, ItemClass::PerformerShard);
        // `id++` comes after `Define` has used the same number, so this is the one place where the
        // id moves on.
        build.Data.Static.PerformerShards.push_back(
            {id++, itemId, type, entry.Count("xp"), entry.Count("coins"), std::string(target)});
    };
    const auto addForEach = [&](const auto& targets) {
        for (const auto& target : targets)
            add("shard_" + ToLower(target.Name), target.Name);
    };

    switch (type) {
    case PerformerShardType::Generic:
        return add("shard_generic", "");
    case PerformerShardType::Genre:
        return addForEach(EnumEntries<SongSubGenre>);
    case PerformerShardType::Instrument:
        return addForEach(EnumEntries<CharacterRole>);
    case PerformerShardType::Performer:
        // Sees only the performers read so far, which is why ReadPerformers leaves the shards
        // until last.
        for (const auto& performer : build.Data.Static.Performers)
            add(OwnShardOf(performer.Id), std::to_string(performer.Id));
    }
}

// The id alone decides the names: song 7 has the bundles "Song_7" and "Song_7_Preview" and the
// events "Play_Song_7" and "Play_Song_7_Preview".
void ReadSong(DataBuild& build, const Entry& entry) {
    const int id = build.DefineId(entry, "song");
    const auto name = fmt::format("Song_{}", id);
    const SongDetails song{
        .Id = id,
        .NameKey = build.TextKey(entry, name + "_Name"),
        .ArtistKey = build.TextKey(entry, name + "_Artist"),
        .DescriptionKey = build.TextKey(entry, name + "_Description"),
        .Genre = entry.Get<SongSubGenre>("genre"),
        .SongBundleName = name,
        .PreviewBundleName = name + "_Preview",
        .WwisePlayEvent = "Play_" + name,
        .WwisePreviewEvent = "Play_" + name + "_Preview",
    };
    build.Data.Static.SongsRhythm.push_back(song);
    build.AddItem(entry, ItemIdOf(ItemClass::Song, id), ItemClass::Song).DisplayName = song.NameKey;

    auto& packages = build.Data.Static.InitialSongPackages;
    // A preloaded song brings its preview along, as the two are separate bundles.
    if (entry.Get("preloaded", false))
        packages.insert(packages.end(), {song.SongBundleName, song.PreviewBundleName});
}

} // namespace

// Reads by kind and not in file order, so the entries may stand in any order in the file.
void ReadPerformers(DataBuild& build, const Entry& root) {
    std::map<CharacterRarity, Rarity> rarities;
    for (const Entry& entry : root.Children("Rarity"))
        rarities[entry.Get<CharacterRarity>("name")] = ReadRarity(build, entry);
    for (const Entry& entry : root.Children("Performer"))
        ReadPerformer(build, entry, rarities);
    for (const Entry& entry : root.Children("Shards"))
        ReadShards(build, entry);

    // These bands are fixed in the code and not in the data, so their references are entered here,
    // against the root element.
    for (const auto& band : {KnownIds::DefaultBand, KnownIds::FlashbackBand}) {
        for (const int id : band)
            build.Refer(root, "performer", id);
    }
}

void ReadSongs(DataBuild& build, const Entry& root) {
    StaticData& data = build.Data.Static;
    data.SellSongSetting.Limit = root.Count("limit");
    for (const Entry& entry : root.Children("Song"))
        ReadSong(build, entry);

    // Levels are numbered from 1 by the order of the entries, so moving an entry changes its
    // level. The capacity starts at 0, so the first must be above that; 20, 30, 30 fails at the
    // third.
    int level = 0;
    int capacity = 0;
    for (const Entry& entry : root.Children("Library")) {
        entry.Check(entry.Count("capacity") > capacity, "each level must hold more than the last");
        capacity = entry.Count("capacity");
        data.SongLibrarySettings.push_back({++level, capacity, entry.Count("slotPrice")});
    }

    level = 0;
    for (const Entry& entry : root.Children("Sale")) {
        // Prices are taken by position, one for each song quality. The row below spells out six of
        // them, so a change to the number of qualities needs a change there as well.
        const auto prices = entry.List<int>("prices", EnumEntries<SongQuality>.size());
        data.BaseSongSellSettings.push_back(
            {++level, prices[0], prices[1], prices[2], prices[3], prices[4], prices[5]});
    }
    // The counter still stands at 0 when there was no sale entry at all.
    root.Check(level > 0, "a song of level 1 needs a price");
}

// Each collectable's name key serves twice, for its description and as the display name of its
// item.
void ReadCollectables(DataBuild& build, const Entry& root) {
    build.Data.Static.CollectablesSettings = {CurrencyCode::Unity, root.Count("sparePieceCoins")};
    for (const Entry& entry : root.Children("Collectable")) {
        const int id = build.DefineId(entry, "collectable");
        const auto nameKey = build.TextKey(entry, fmt::format("Collectable_{}_Name", id));
        build.Data.Static.Collectables.push_back({
            .Id = id,
            .NameKey = nameKey,
            .DescriptionKey = build.TextKey(entry, fmt::format("Collectable_{}_Description", id)),
            .PieceCount = entry.Get<PieceCount>("pieces"),
            .Type = entry.Get<CollectableType>("type"),
        });
        build.AddItem(entry, ItemIdOf(ItemClass::Collectable, id), ItemClass::Collectable).DisplayName = nameKey;
    }
}

} // namespace backline::data
