/*
 * Turns the campaign and battle files into the records the game plays from: cities with their
 * groups, concerts and chests, then battles with shared reward tiers. A CampaignReader first
 * stores what each difficulty has in common, then reads the cities in file order, because each one
 * is checked against the stars that the city before it can give. Each concert starts as a copy of
 * its difficulty's record, and its star thresholds shrink to the part of the chart it plays.
 * Gesture weights and collectables are looked up at once, so they must be in the data already,
 * while songs and products are only noted for the final reference check.
 */
#include "concert/level/MetreHelpers.h"
#include "model/leaderboards/Rivals.h"
#include "model/rules/CollectableRules.h"
#include "model/rules/KnownIds.h"
#include "packer/data/DataBuild.h"
#include "platform/base/Files.h"

#include <cmath>

namespace backline::data {

namespace {

constexpr std::size_t StarCount = 5;
constexpr float SecondsPerHoldTick = 0.2f;

// Looks for a neighbouring pair that stays level or falls, so the rise must be strict: 1 2 3
// passes and 1 2 2 does not. An empty list or a single value passes.
bool Rises(const auto& values) {
    return std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
}

int ReadVenue(const Entry& entry) {
    // Count has refused negative numbers, so only the upper end is left to check.
    const int venue = entry.Count("venue");
    entry.Check(venue < std::ssize(EnumEntries<PerformanceVenueType>), fmt::format("unknown venue '{}'", venue));
    return venue;
}

// The likes and dislikes belong to the entry and may be absent, but the bonus and penalty come
// from the file's root and are the same for all its crowds.
CrowdInfo ReadCrowd(const Entry& entry, const Entry& root) {
    return {entry.Count("id"), entry.List<SongSubGenre>("likes"), entry.List<SongSubGenre>("dislikes"),
            root.Get<float>("crowdBonus"), root.Get<float>("crowdPenalty")};
}

RhythmGameLevelInfo ReadLevel(const DataBuild& build, const Entry& entry, const std::string& name) {
    const auto file = TryReadFile(build.Levels() / (name + ".json"));
    // This check throws when there is no such file, so the dereference below has a value.
    entry.Check(file.has_value(), fmt::format("unknown level '{}'", name));
    return MetreHelpers::Validate(RhythmGameLevelInfo::Parse(*file));
}

std::string LevelName(int songId, PerformanceDifficulty difficulty) {
    return fmt::format("Song_{}_{}", songId, EnumName(difficulty));
}

/// A whole chart is always worth the same, so a concert that plays a part of it can earn only that part's share.
float PlayedShare(const StaticData& data, const RhythmGameLevelInfo& level, const PerformanceDescription& concert) {
    float played = 0;
    float whole = 0;
    for (const LaneInformation& lane : level.Lanes) {
        for (const ItemInformation& note : lane.Items) {
            const auto cell = ItemInformationExtensions::Coordinates(note);
            const float time = MetreHelpers::CoordinatesToTime(level.Metre, cell);
            const auto tuning = std::ranges::find(data.GestureTuning, note.Type, &GestureTuning::Gesture);
            // A gesture without tuning weighs nothing, so it adds to neither sum.
            float weight = tuning == data.GestureTuning.end() ? 0 : tuning->Weight;
            if (note.Type == RhythmGameGesture::Hold) {
                const auto tail = MetreCoordinates::Sum(cell, note.HoldGesture.Duration(), level.Metre.PiecesPerBeat);
                // A hold counts once per tick begun: one of 0.5 seconds gives 0.5 / 0.2 = 2.5,
                // rounded up to 3 times the weight.
                weight *= std::ceil((MetreHelpers::CoordinatesToTime(level.Metre, tail) - time) / SecondsPerHoldTick);
            }
            whole += weight;
            // Both ends are inclusive, and an EndTime of 0 means that the concert runs to the end
            // of the chart.
            if (time >= concert.StartTime && (concert.EndTime == 0 || time <= concert.EndTime))
                played += weight;
        }
    }
    // Testing the played weight also keeps an empty chart from dividing by zero. ReadConcert
    // refuses a share of 0.
    return played > 0 ? played / whole : 0;
}

// The list must hold exactly five values, which also makes the look at the first one valid.
std::vector<float> ReadStars(const Entry& entry) {
    auto stars = entry.List<float>("stars", StarCount);
    entry.Check(stars[0] > 0 && Rises(stars), "the stars must rise from above 0");
    return stars;
}

class CampaignReader {
public:
    // The difficulties are stored before any city is read, because ReadConcert can only copy a
    // difficulty that is in the map.
    CampaignReader(DataBuild& build, const Entry& root) : _build(build), _data(build.Data.Static), _root(root) {
        for (const Entry& entry : root.Children("Difficulty")) {
            const PerformanceDescription shared{
                .Difficulty = entry.Get<PerformanceDifficulty>("name"),
                .StarThresholds = ReadStars(entry),
                .PowerMultiplier = entry.Get<float>("pointsPerPower"),
                .EnergyCost = entry.Count("energy"),
                .HardCurrencyRetryCost = entry.Count("resumeGems"),
                .FretTime = entry.Get<float>("fretTime"),
            };
            _byDifficulty[shared.Difficulty] = shared;
        }
    }

    // The entry is its own stage, so it names song, venue and crowd itself. Such a concert belongs
    // to no group and gets no chests.
    void ReadFreeConcert(const Entry& entry, const std::string& nameKey) {
        PerformanceDescription concert = ReadConcert(entry, entry);
        concert.LocalizationNameKey = _build.TextKey(entry, nameKey);
        // ReadConcert has already scaled the difficulty's thresholds to the played share. The
        // concert's own stars replace them and are taken as written.
        if (entry.Has("stars"))
            concert.StarThresholds = ReadStars(entry);
        concert.EnergyCost = 0;
        concert.HardCurrencyRetryCost = 0;
        _data.Performances.push_back(std::move(concert));
    }

    // The steps depend on each other: the chests must be there before the groups, whose concerts
    // list them, and the star total must be renewed before the star collectable is checked against
    // it.
    void ReadCity(const Entry& entry) {
        const auto name = entry.Get("name");
        SagaMapNode city{
            .Id = _build.DefineId(entry, "city"),
            .Venue = ReadVenue(entry),
            .LocRawCityName = _build.TextKey(entry, fmt::format("City_{}_Name", name)),
            .LocCityCardText = _build.TextKey(entry, fmt::format("City_{}_Card", name)),
            .UnlockOrder = static_cast<int>(_data.SagaMapNodes.size()) + 1,
            .Latitude = entry.Get<float>("latitude"),
            .Longitude = entry.Get<float>("longitude"),
            .StarUnlockRequirement = entry.Count("starsToUnlock"),
            .PlayfabPurchaseId = entry.Get<std::string>("product", ""),
            .TourType = entry.Get("tourType", 0),
        };
        entry.Check(city.Latitude != 0 || city.Longitude != 0, "the globe takes (0, 0) for no place at all");
        // The total still belongs to the city before. It starts at 0, so the first city can only
        // ask for 0 stars.
        entry.Check(city.StarUnlockRequirement <= _starsOfLastCity, "the city before has fewer stars than this needs");
        // ReadDeal defines this kind only for a one-time deal priced in cents, so any other
        // product id fails in the final check.
        if (!city.PlayfabPurchaseId.empty())
            _build.Refer(entry, "one-time store product", city.PlayfabPurchaseId);

        ReadChests(entry, ToLower(name));
        // The concerts of all cities share one list, so this city's are counted by how much the
        // list grows. Six new concerts make 6 * 5 = 30 stars.
        const std::size_t concertsBefore = _data.Performances.size();
        for (const Entry& group : entry.Children("Group"))
            city.PerformanceGroups.push_back(ReadGroup(group));
        _starsOfLastCity = static_cast<int>((_data.Performances.size() - concertsBefore) * StarCount);
        ReadStarCollectable(entry.Child("StarCollectable"), name, city.Id);
        _data.SagaMapNodes.push_back(std::move(city));
    }

private:
    struct Chest {
        std::string Id;
        Contents Holds;
    };

    // Fills the list that AddChests reads for every concert of this city. It is cleared first so
    // that no chest of the city before stays in it.
    void ReadChests(const Entry& city, const std::string& cityName) {
        _chests.clear();
        for (const Entry& entry : city.Children("Chest")) {
            const Contents holds = _build.ReadContents(entry, "holds");
            // The number comes from the position in the file, so moving a chest changes its id.
            const auto id = fmt::format("chest_{}_{}", cityName, _chests.size() + 1);
            _chests.push_back({_build.AddContainer(entry, id, holds), holds});
        }
        // AddChests takes the first chest without looking whether there is one, and relies on this
        // check.
        city.Check(_chests.size() == StarCount, "a city needs one chest for each of the five stars");
    }

    void ReadStarCollectable(const Entry& entry, const std::string& cityName, int cityId) {
        const auto* collectable = FindById(_data.Collectables, entry.Count("id"));
        entry.Check(collectable && collectable->Type == CollectableType::Star, "there is no such star collectable");
        // The collectable's id is defined under a kind of its own, so a second city that names the
        // same collectable fails here.
        _build.DefineId(entry, "city with the collectable");

        // One threshold for each piece of the collectable, so the number of values must match its
        // piece count.
        const auto stars = entry.List<int>("stars", CollectableRules::GetPieceCountInt(collectable->PieceCount));
        // With 30 stars in the city, 10 20 30 passes, while 10 20 35 asks for more than can be
        // earned.
        entry.Check(Rises(stars) && stars.back() <= _starsOfLastCity, "the stars must rise, within the city's total");
        _data.StarCollectibles.push_back({cityName, cityId, stars, collectable->Id});
    }

    int ReadGroup(const Entry& entry) {
        SagaMapPerformanceGroup group{.Id = _build.DefineId(entry, "group")};
        group.LocalizationName = _build.TextKey(entry, fmt::format("Concert_{}_Name", group.Id));
        // The difficulty's number is the index into these pointers, so their order must follow the
        // values of the enum.
        const std::array slots{&group.EasyPerformanceId, &group.NormalPerformanceId, &group.HardPerformanceId};

        for (const Entry& concertEntry : entry.Children("Concert")) {
            PerformanceDescription concert = ReadConcert(concertEntry, entry);
            concert.LocalizationNameKey = group.LocalizationName;
            concert.SubmitResult = true;
            AddChests(concertEntry, concert);

            auto& slot = *slots[static_cast<std::size_t>(concert.Difficulty)];
            // A slot of 0 is still free. The reference writes the concert's id straight into the
            // group's field.
            concertEntry.Check(!slot, "the group already has a concert of this difficulty");
            slot = concert.Id;
            _data.Performances.push_back(std::move(concert));
        }
        entry.Check(!group.PerformanceIds().empty(), "a group needs a concert");
        _data.SagaMapPerformanceGroups.push_back(group);
        return group.Id;
    }

    /// `stage` names the song, the venue and the crowd.
    PerformanceDescription ReadConcert(const Entry& entry, const Entry& stage) {
        // Only difficulties described in this campaign file can be used.
        const auto shared = _byDifficulty.find(entry.Get<PerformanceDifficulty>("difficulty"));
        entry.Check(shared != _byDifficulty.end(), "this difficulty is not described");

        // A copy, so the scaling below leaves the shared thresholds whole for the next concert.
        PerformanceDescription concert = shared->second;
        concert.Id = _build.DefineId(entry, "concert");
        concert.VenueType = ReadVenue(stage);
        concert.CrowdInfo = ReadCrowd(stage, _root);
        concert.RecommendedPower = entry.Count("power");
        concert.SongId = _build.Refer(stage, "song", stage.Count("song"));
        concert.RhythmGameLevelName = LevelName(concert.SongId, concert.Difficulty);
        // Without start and end both are 0, which plays the whole chart.
        concert.StartTime = entry.Get("start", 0.f);
        concert.EndTime = entry.Get("end", 0.f);
        concert.NoFailModeActive = entry.Get("noFail", false);

        // PlayedShare reads the start and end times and the level is found by its name, so all of
        // these must be set before this line.
        const float share = PlayedShare(_data, ReadLevel(_build, entry, concert.RhythmGameLevelName), concert);
        entry.Check(share > 0, "the concert has no notes");
        // If half of the chart's weight is played, the share is 0.5 and a threshold of 1000
        // becomes 500. The thresholds keep their rising order, as all are multiplied by the same
        // positive number.
        for (float& threshold : concert.StarThresholds)
            threshold *= share;
        return concert;
    }

    // Lists the city's chests for the concert and builds one more container, the preview, from all
    // that they and the concert's own prize hold. Without a prize attribute the prize is simply
    // empty.
    void AddChests(const Entry& entry, PerformanceDescription& concert) {
        const Contents prize = _build.ReadContents(entry, "prize");
        Contents everything = prize;
        for (const Chest& chest : _chests) {
            concert.ChestItemIds.push_back(chest.Id);
            everything = Joined(everything, chest.Holds);
        }
        // The prize does not add a sixth chest. The first id is replaced by a new container with
        // the prize followed by what the city's first chest holds, so the city's chest stays as it
        // is for other concerts.
        if (entry.Has("prize"))
            concert.ChestItemIds[0] = _build.AddContainer(entry, fmt::format("chest_concert_{}", concert.Id),
                                                          Joined(prize, _chests[0].Holds));

        // The preview shows a picture for every id in it.
        std::set<std::string> shown;
        // Inserting fails for an id seen before, so the first of each stays in its place: a b a
        // becomes a b. Currencies and drop tables are left alone.
        std::erase_if(everything.ItemContents, [&](const std::string& id) { return !shown.insert(id).second; });
        concert.PreviewChestItemId = _build.AddContainer(entry, fmt::format("preview_{}", concert.Id), everything);
    }

    DataBuild& _build;
    StaticData& _data;
    Entry _root;
    /// What all concerts of a difficulty have in common.
    std::map<PerformanceDifficulty, PerformanceDescription> _byDifficulty;
    /// Of the city that is being read.
    std::vector<Chest> _chests;
    int _starsOfLastCity = 0;
};

/// A battle's record, with nothing but the tiers that all of them share.
BattleOfTheBandsScoringData ReadTiers(DataBuild& build, const Entry& root) {
    BattleOfTheBandsScoringData tiers;
    auto& ranks = tiers.RewardTierThresholds;
    auto& prizes = tiers.RewardTierContainerIds;
    for (const Entry& entry : root.Children("Tier")) {
        // At the start of a tier each one before it must have given a rank. A tier without one
        // leaves the prizes one ahead, and any further tier fails here.
        entry.Check(ranks.size() == prizes.size(), "only the last tier is without 'through'");
        if (entry.Has("through")) {
            ranks.push_back(entry.Count("through"));
            // Checked after each addition, so the fault is reported at the tier that causes it.
            // Ranks 1, 10 and 50 pass if the board has at least 50 places.
            entry.Check(ranks.front() > 0 && Rises(ranks) && ranks.back() <= Rivals::Count,
                        "the ranks must rise, within the board");
        }
        const auto id = fmt::format("battle_tier_{}", prizes.size() + 1);
        prizes.push_back(build.AddContainer(entry, id, build.ReadContents(entry, "holds")));
    }
    // Two ranks make three tiers: up to the first, up to the second, and everyone below. A file
    // without tiers fails too, since 0 is not 0 + 1.
    root.Check(prizes.size() == ranks.size() + 1, "the last tier is for everyone, without 'through'");
    return tiers;
}

} // namespace

// The free concerts come after the cities, so they never count towards a city's stars.
void ReadCampaign(DataBuild& build, const Entry& root) {
    CampaignReader reader(build, root);
    for (const Entry& city : root.Children("City"))
        reader.ReadCity(city);
    reader.ReadFreeConcert(root.Child("Flashback"), "Concert_Flashback_Name");
    reader.ReadFreeConcert(root.Child("Rehearsal"), "Concert_Rehearsal_Name");

    // The game knows these by number.
    build.Refer(root, "city", 1);
    build.Refer(root, "concert", 1);
    build.Refer(root, "concert", KnownIds::FlashbackConcert);
}

void ReadBattles(DataBuild& build, const Entry& root) {
    StaticData& data = build.Data.Static;
    // One record serves as the pattern for all battles. The loop overwrites its own fields and
    // stores a copy each time, and the tiers stay the same.
    BattleOfTheBandsScoringData battle = ReadTiers(build, root);

    for (const Entry& entry : root.Children("Battle")) {
        battle.Id = build.DefineId(entry, "battle");
        // The battle, its performance and its leaderboard all go by the one number.
        battle.PerformanceId = battle.Id;
        battle.LeaderboardId = fmt::format("battle_{}", battle.Id);
        battle.EnergyCost = entry.Count("energy");
        battle.HardCurrencyRetryCost = entry.Count("retryGems");
        data.BattleOfTheBandsScoringDataList.push_back(battle);

        const auto difficulty = entry.Get<PerformanceDifficulty>("difficulty");
        const int songId = build.Refer(entry, "song", entry.Count("song"));
        const auto level = LevelName(songId, difficulty);
        // The level itself is not needed here. The call makes the build fail when the level is
        // missing or does not pass validation.
        ReadLevel(build, entry, level);
        data.BattleOfTheBandsPerformances.push_back({
            .Id = battle.Id,
            .Venue = ReadVenue(entry),
            .Difficulty = difficulty,
            .SongId = songId,
            .RhythmLevelName = level,
            .FretTime = entry.Get<float>("fretTime"),
            .CrowdInfoData = ReadCrowd(entry, root),
        });
    }

    // Positions are numbered from 1 in the order of the file.
    int position = 0;
    for (const Entry& entry : root.Children("Position"))
        build.Data.Positions.push_back({++position, entry.Get("name"), entry.Count("points")});
}

} // namespace backline::data
