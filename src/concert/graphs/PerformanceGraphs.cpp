/*
 * Sets up the stage's two graphs and passes bound curves on to a graph's mesh. The director gives
 * both graphs the same measures but different speeds, and each then moves by itself towards the
 * heights it was last given.
 */
#include "concert/graphs/GraphRecords.h"
#include "concert/graphs/PerformanceGraphMesh.h"
#include "concert/graphs/SongCurve.h"
#include "ui/bindings/images/PrefabBindings.h"

namespace backline {

/// Sets up the two graphs of the stage: the song's, and the player's, which follows more slowly.
class PerformanceGraphDirector : public Component {
    BACKLINE_TYPE(Component);

public:
    int BumpsCount = 4;
    float BumpWidth = 2;
    float BumpHeightScale = 0.4f;
    float PlayerGraphChangeSpeed = 0.5f;
    float TargetGraphChangeSpeed = 1.5f;
    Handle<PerformanceGraphMesh> PlayerGraph;
    Handle<PerformanceGraphMesh> TargetGraph;

    void Init() const {
        // At these default speeds, a rise of 3 heights takes the player's graph 6 seconds and the
        // song's 2. The 0.01 keeps the two bands out of the same plane.
        PlayerGraph->Init(BumpsCount, BumpWidth, BumpHeightScale, PlayerGraphChangeSpeed, 0.01f, true);
        TargetGraph->Init(BumpsCount, BumpWidth, BumpHeightScale, TargetGraphChangeSpeed, 0, true);
    }

private:
    void OnCreate() override { Init(); }
};
BACKLINE_MEMBERS(PerformanceGraphDirector, BumpsCount, BumpWidth, BumpHeightScale, PlayerGraphChangeSpeed,
                 TargetGraphChangeSpeed, PlayerGraph, TargetGraph);

/// Shows the bound curve. One without columns changes nothing.
class PerformanceGraphBinding : public ComponentPropertyBinding<PerformanceGraphMesh, SongCurve> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const SongCurve& curve) override {
        // An empty row would not match the graph's number of bumps, and `SetBumps` would throw.
        if (!curve.TopBumps.empty())
            Target().SetBumps(curve.TopBumps, curve.BottomBumps);
    }
};
BACKLINE_MEMBERS(PerformanceGraphBinding);

// A new graph type needs a template of its name in this folder.
class PerformanceGraphLoadingBinding : public EnumAssetBinding<PerformanceGraphType> {
    BACKLINE_TYPE(OneWayBinding);

    std::string_view PathToFolder() const override { return "Prefabs/Performance/Graphs"; }
};
BACKLINE_MEMBERS(PerformanceGraphLoadingBinding);

} // namespace backline
