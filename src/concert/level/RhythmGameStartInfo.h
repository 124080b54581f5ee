#pragma once

#include "concert/level/RhythmGameLevelInfo.h"
#include "model/band/Performer.h"
#include "model/contracts/Screens.h"
#include "model/data/BattleData.h"
#include "model/data/ConcertData.h"

#include <map>

namespace backline {

/// Everything that one concert run needs. Whoever launches the concert fills it in.
struct RhythmGameStartInfo {
    /// A battle puts its own id here.
    int PerformanceId = 0;
    /// Absent for a battle.
    std::optional<PerformanceDescription> Performance;
    backline::CrowdInfo CrowdInfo;
    backline::PerformanceDifficulty PerformanceDifficulty{};
    int SongId = 0;
    RhythmGameLevelInfo LevelInfo;
    std::vector<PerformerPtr> Performers;
    /// Absent for a battle.
    std::optional<std::map<RhythmGameGesture, float>> GestureWeights;
    bool IsBattleOfTheBands = false;
    std::optional<BattleOfTheBandsPerformance> BattlePerformance;
    int BattleId = 0;
    /// Noted at the launch, since paying for a battle resets its saved score.
    int PreviousBattleScore = 0;
    /// Above 0, play runs from this beat to the end, whatever the two times say.
    int BeatIndex = 0;
    float StartTime = 0;
    /// 0 plays to the end.
    float EndTime = 0;
    /// The seconds that a note takes from its spawn point to the hit line.
    float TimeToCross = 0;
    /// Where every way out of the concert leads, in place of the hub or the map. It does not travel to a device.
    std::optional<GameScene> ReturnScene;

    /// A performer travels as its id, experience and instance id; the receiver's static data supplies the rest.
    void MapJson(JsonMap& json);
};

} // namespace backline
