/*
 * Holds the game's current content document and builds its lookup tables. A document is read
 * through MapJson, which fills the lists only; Init then builds the tables from them, passes the
 * content on to the player's data and stores the document where Instance finds it. The tables hold
 * copies of the records, so a list that is changed later no longer agrees with its table until
 * BuildTables runs again.
 */
#include "model/data/StaticData.h"

#include "model/user/AppModel.h"
#include "model/user/Collectables.h"
#include "model/user/SagaMap.h"
#include "platform/base/Global.h"
#include "platform/base/Json.h"

namespace backline {
namespace {

// The one slot for the document, empty until the first Init. Instance, HasInstance and Init all go
// through it.
std::optional<StaticData>& Current() {
    return RunGlobal<std::optional<StaticData>>();
}

// Fills in only what SongDetails knows. Quality stays Regular, the evolution id and size stay 0,
// and there are no level stats or stem names. Each song counts as playable, so
// ResourceSongAttributes stays empty.
SongDescription Describe(const SongDetails& song) {
    const AudioBundleInformation audio{.AudioPackages = song.AudioPackages(), .PreviewKey = song.WwisePreviewEvent};
    return {.Id = song.Id,
            .NameKey = song.NameKey,
            .DescriptionKey = song.DescriptionKey,
            .Genre = song.Genre,
            .PlayableSongAttributes = PlayableSong{.AudioBundleData = audio}};
}

} // namespace

// Out of line, since every file that names the document would otherwise compile all of its members' own.
StaticData::StaticData() = default;
// Copying member by member is enough, since the tables own their records and do not point into the
// lists.
StaticData::StaticData(const StaticData&) = default;
StaticData::StaticData(StaticData&&) noexcept = default;
StaticData& StaticData::operator=(const StaticData&) = default;
StaticData& StaticData::operator=(StaticData&&) noexcept = default;
StaticData::~StaticData() = default;

const StaticData& StaticData::Instance() {
    if (!Current())
        Throw(ExceptionType::NullReference, "The static data has not been loaded");
    return *Current();
}

bool StaticData::HasInstance() {
    return Current().has_value();
}

void StaticData::Init(StaticData data) {
    // Comes first because a repeated key throws here, before the player's data or the current
    // document has been touched.
    data.BuildTables();

    const auto user = AppModel::WriteUser();
    user.SagaMap().Performances = data.Performances;
    user.SagaMap().MapNodes = data.SagaMapNodes;
    user.Collectables().HandleStaticDataLoad(data);
    // Has to be last: the lines above still read from data, which the move empties.
    Current() = std::move(data);
}

// Can be run again on the same document, as each table is replaced or cleared before it is filled.
void StaticData::BuildTables() {
    CollectablesById = IndexBy(Collectables, &CollectableDescription::Id);
    // Allows one star collectible for each map node; a second one for the same node throws.
    StarCollectibleByMapNodeId = IndexBy(StarCollectibles, &StarCollectible::MapNode);
    PerformersById = IndexBy(Performers, &PerformerDescription::Id);
    NarrativeSegmentByTriggerId = IndexBy(NarrativeSegments, &NarrativeDialogSegment::TriggerId);
    SongDetailsById = IndexBy(SongsRhythm, &SongDetails::Id);
    PerformanceById = IndexBy(Performances, &PerformanceDescription::Id);
    PerformanceGroupsById = IndexBy(SagaMapPerformanceGroups, &SagaMapPerformanceGroup::Id);
    // Shards are indexed twice, so both their ids and their item names must be unique.
    PerformerShardsById = IndexBy(PerformerShards, &PerformerShardDescription::Id);
    PerformerShardsByName = IndexBy(PerformerShards, &PerformerShardDescription::ItemName);

    NarrativeTriggerListByTriggerType.clear();
    // Several triggers may share a type, hence lists instead of a LookupTable. Each list keeps the
    // document's order, and a type without triggers has no entry.
    for (const NarrativeTrigger& trigger : NarrativeTriggers)
        NarrativeTriggerListByTriggerType[trigger.TriggerType].push_back(trigger);

    GestureWeights = {};
    // A gesture that is tuned twice throws, rather than the later weight winning.
    for (const auto& tuning : GestureTuning)
        GestureWeights.Add(tuning.Gesture, tuning.Weight);

    SongsById = {};
    for (const SongDetails& song : SongsRhythm)
        SongsById.Add(song.Id, Describe(song));
}

// The tables have no keys here, so a document that was just read has empty ones until BuildTables
// has run.
void StaticData::MapJson(JsonMap& json) {
    json("gens", GeneralSettings)("cmt", CrowdMeterTuning)("ns", SagaMapNodes)("smpg", SagaMapPerformanceGroups);
    json("p", Performances)("gt", GestureTuning)("ps", Performers)("sr", SongsRhythm)("d", PerformanceData);
    json("cs", Chests)("sl", SongLibrarySettings)("pl", PerformerLevelSettings);
    json("b", BaseSongSellSettings)("m", MaterialSongSellSettings)("t", SellSongSetting)("is", InitialSongPackages);
    json("es", EnergySystemInfo)("nsl", NarrativeSegments)("ntl", NarrativeTriggers);
    json("clct", Collectables)("clst", CollectablesSettings)("sc", StarCollectibles);
    json("psh", PerformerShards)("plvl", PerformerLevels)("tnbl", Tunables);
    json("gc", GachaCategories)("gs", GachaSettings)("gds", GachaDuplicateSettings)("gts", GachaTutorialSettings);
    json("dpc", DevicePerformanceConfigurations)("bbpl", BattleOfTheBandsPerformances);
    json("bbsdl", BattleOfTheBandsScoringDataList)("bbscl", BattleOfTheBandsScheduleDataList);
}

} // namespace backline
