/*
 * Maps the record of a concert run to and from JSON, with one list of fields for both directions.
 * Performers are shared objects, so they pass through plain records and are built anew on reading.
 * `PreviousBattleScore` and `ReturnScene` are left out, and reading does not touch them.
 */
#include "concert/level/RhythmGameStartInfo.h"

#include "platform/base/Json.h"

namespace backline {
namespace {

struct PerformerRecord {
    int Id = 0;
    int Xp = 0;
    std::string ItemInstanceId;

    void MapJson(JsonMap& json) { json("Id", Id)("Xp", Xp)("ItemInstanceId", ItemInstanceId); }
};

void MapPerformers(JsonMap& json, std::vector<PerformerPtr>& performers) {
    std::vector<PerformerRecord> records;
    for (const PerformerPtr& performer : performers) {
        // An empty slot is skipped, so the band that is read back can be shorter and its later
        // members move up.
        if (performer)
            records.push_back({performer->Id(), performer->Xp(), performer->ItemInstanceId()});
    }
    json("Performers", records);
    if (!json.IsReading())
        return;
    // Without this, members already in the record would stay in front of those just read.
    performers.clear();
    for (const PerformerRecord& record : records)
        performers.push_back(std::make_shared<Performer>(record.Id, record.Xp, record.ItemInstanceId));
}

} // namespace

void RhythmGameStartInfo::MapJson(JsonMap& json) {
    json("PerformanceId", PerformanceId)("Performance", Performance)("CrowdInfo", CrowdInfo);
    json("PerformanceDifficulty", PerformanceDifficulty)("SongId", SongId)("LevelInfo", LevelInfo);
    MapPerformers(json, Performers);
    json("GestureWeights", GestureWeights)("IsBattleOfTheBands", IsBattleOfTheBands);
    json("BattlePerformance", BattlePerformance)("BattleId", BattleId)("BeatIndex", BeatIndex);
    json("StartTime", StartTime)("EndTime", EndTime)("TimeToCross", TimeToCross);
    // A level that is there checks itself; this refuses one that was left out.
    if (json.IsReading())
        LevelInfo.OnJsonRead();
}

} // namespace backline
