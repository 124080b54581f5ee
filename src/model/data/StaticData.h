#pragma once

#include "model/data/BattleData.h"
#include "model/data/CollectableData.h"
#include "model/data/ConcertData.h"
#include "model/data/GachaData.h"
#include "model/data/GeneralData.h"
#include "model/data/LookupTable.h"
#include "model/data/NarrativeData.h"
#include "model/data/PerformerData.h"
#include "model/data/SagaMapData.h"
#include "model/data/SongData.h"

namespace backline {

/// All tuning and content of the game: one JSON document from the backend, and tables for looking things up in it.
struct StaticData {
    /// The game's current document. A reference into it lasts until the next `Init`, that is, the next restart.
    /// Throws NullReference before the first.
    static const StaticData& Instance();
    static bool HasInstance();
    /// Builds the tables, makes the document current and hands it to the player's data. One that fails changes nothing.
    static void Init(StaticData data);

    StaticData();
    StaticData(const StaticData&);
    StaticData(StaticData&&) noexcept;
    StaticData& operator=(const StaticData&);
    StaticData& operator=(StaticData&&) noexcept;
    ~StaticData();

    /// For a document that is not the game's, such as the server's. Throws InvalidArgument for a repeated key.
    void BuildTables();
    void MapJson(JsonMap& json);

    General GeneralSettings;
    std::vector<backline::CrowdMeterTuning> CrowdMeterTuning;
    std::vector<SagaMapNode> SagaMapNodes;
    std::vector<SagaMapPerformanceGroup> SagaMapPerformanceGroups;
    std::vector<PerformanceDescription> Performances;
    std::vector<backline::GestureTuning> GestureTuning;
    std::vector<PerformerDescription> Performers;
    std::vector<SongDetails> SongsRhythm;
    PerformanceStaticData PerformanceData;
    std::vector<Chest> Chests;
    /// The first row is level 1.
    std::vector<SongLibrarySetting> SongLibrarySettings;
    std::vector<PerformerLevelSetting> PerformerLevelSettings;
    /// The first row is level 1.
    std::vector<SongSellSetting> BaseSongSellSettings;
    std::vector<SongSellSetting> MaterialSongSellSettings;
    SongTransactionSetting SellSongSetting;
    /// The audio packages that are downloaded before the hub opens.
    std::vector<std::string> InitialSongPackages;
    EnergySystem EnergySystemInfo;
    std::vector<NarrativeDialogSegment> NarrativeSegments;
    std::vector<NarrativeTrigger> NarrativeTriggers;
    std::vector<CollectableDescription> Collectables;
    backline::CollectablesSettings CollectablesSettings;
    std::vector<StarCollectible> StarCollectibles;
    std::vector<PerformerShardDescription> PerformerShards;
    std::vector<PerformerLevelDescription> PerformerLevels;
    std::vector<TunableDescription> Tunables;
    std::vector<GachaCategory> GachaCategories;
    std::vector<GachaSetting> GachaSettings;
    std::vector<backline::GachaDuplicateSettings> GachaDuplicateSettings;
    std::vector<backline::GachaTutorialSettings> GachaTutorialSettings;
    std::vector<DevicePerformanceConfiguration> DevicePerformanceConfigurations;
    std::vector<BattleOfTheBandsPerformance> BattleOfTheBandsPerformances;
    std::vector<BattleOfTheBandsScoringData> BattleOfTheBandsScoringDataList;
    std::vector<BattleOfTheBandsScheduleData> BattleOfTheBandsScheduleDataList;

    LookupTable<int, PerformanceDescription> PerformanceById;
    LookupTable<int, PerformerDescription> PerformersById;
    LookupTable<int, SongDescription> SongsById;
    LookupTable<int, SongDetails> SongDetailsById;
    LookupTable<std::string, NarrativeDialogSegment> NarrativeSegmentByTriggerId;
    std::map<TriggerType, std::vector<NarrativeTrigger>> NarrativeTriggerListByTriggerType;
    LookupTable<int, CollectableDescription> CollectablesById;
    LookupTable<int, StarCollectible> StarCollectibleByMapNodeId;
    LookupTable<int, SagaMapPerformanceGroup> PerformanceGroupsById;
    LookupTable<int, PerformerShardDescription> PerformerShardsById;
    LookupTable<std::string, PerformerShardDescription> PerformerShardsByName;
    LookupTable<RhythmGameGesture, float> GestureWeights;
};

} // namespace backline
