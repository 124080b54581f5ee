#pragma once

#include "concert/level/RhythmGameLevelInfo.h"
#include "core/pools/SimplePool.h"

namespace backline {

class RhythmGameLane;

/// Lays a line across the lanes for every beat, travelling with the notes.
class RhythmGameBeatLineController : public Component {
    BACKLINE_TYPE(Component);

public:
    /// Both are its children.
    Handle<Object> SpawnPoint;
    Handle<Object> InputCircle;
    std::shared_ptr<Prefab> BeatLineTemplate;
    int AmountToPreInitialize = 10;
    /// How long after its beat a line may go.
    float DeleteTime = 2;

    void Initialize(float timeToCross, MetreData metre);
    void UpdatePlayingTime(float playingTime);

private:
    void OnCreate() override { _pool.emplace(BeatLineTemplate, AmountToPreInitialize, &Owner()); }
    int WalkTowards(int beat, float time) const;

    float _timeToCross = 1;
    MetreData _metre;
    int _earliestBeat = 0;
    int _latestBeat = 0;
    std::optional<SimplePool<Object>> _pool;
    std::vector<Handle<Object>> _spawnedItems;
};

/// The scene's lanes by the lane indices of a level.
class RhythmGameLaneSet : public Component {
    BACKLINE_TYPE(Component);

public:
    struct LaneInfo {
        int Index = 0;
        Handle<RhythmGameLane> Lane;

        void MapFields(FieldMap& fields);
    };

    std::vector<LaneInfo> Lanes;
    std::vector<Handle<RhythmGameBeatLineController>> BeatLineControllers;

    bool DoesLaneExist(int index) const { return _laneMap.contains(index); }
    /// Throws KeyNotFound.
    RhythmGameLane& GetLane(int index) const;

    void Initialize(float timeToCross, const MetreData& metre, float holdGestureInterval) const;
    void UpdatePlayingTime(float playingTime, float deltaTime) const;
    void DeleteMissedFrets() const;
    bool HasSpawnedItems() const;

    void Check(ContentCheck& check) override;

private:
    void OnCreate() override { MapLanes(); }
    void MapLanes();

    std::map<int, Handle<RhythmGameLane>> _laneMap;
};

} // namespace backline
