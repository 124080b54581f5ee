/*
 * Drives a world map globe through its data bindings and checks where it turns, how far it zooms
 * and what it reports. The tests set values and triggers on a plain driver object, the prefab's
 * bindings carry them to the controller, and the controller's callbacks come back as counts of
 * arrivals and exits. Frames are stepped by hand, so a test decides how much of an animation has
 * run.
 */
#include "core/observable/ObservableProperty.h"
#include "platform/render/Camera.h"
#include "platform/scene/Prefab.h"
#include "screens/worldmap/globe/WorldMapGlobeController.h"
#include "support/Frames.h"
#include "ui/views/ViewBase.h"

#include <gtest/gtest.h>

namespace backline {

class GlobeDriver : public ObservableObject {
    BACKLINE_TYPE(ObservableObject);

public:
    ObservableProperty<glm::vec2> Focus;
    ObservableProperty<glm::vec2> Entry;
    ObservableProperty<glm::vec2> Snap;
    TriggerProperty Go;
    TriggerProperty Exit;
    int Arrivals = 0;
    int Exits = 0;

    void Arrived() { ++Arrivals; }
    void Exited() { ++Exits; }
};
// The prefab text names these members in its paths and callbacks, so renaming one means changing
// it there too.
BACKLINE_MEMBERS(GlobeDriver, Focus, Entry, Snap, Go, Exit, Arrived, Exited);

class Globe : public testing::Test {
protected:
    static constexpr float RestingZoom = 5;

    void SetUp() override {
        Root = Prefab::Parse(R"(
            <Object>
              <ItemView/>
              <Camera Orthographic="true" OrthographicSize="5"/>
              <WorldMapGlobeController GlobeX="X" GlobeY="Y" Binding="."/>
              <WorldMapControllerBinding Path="Focus" MoveToNodeCompleteCallback="Arrived" SnapToFocusPath="Snap"
                  ExitAnimationCompleteCallback="Exited" SnapToEntryRotationPath="Entry"
                  FocusOnCoordinatesTriggerPath="Go" StartExitAnimationPath="Exit"/>
              <Object name="X"><Object name="Y"/></Object>
            </Object>)")
                   ->Instantiate();
        Root->Require<ItemView>().Present(Map);
        StepFrames();
    }

    void TearDown() override {
        Root->Destroy();
        StepFrames();
    }

    // Focus goes first, because Go starts the turn to the place that Focus holds.
    void TurnTo(glm::vec2 focus) {
        Map->Focus.Set(focus);
        Map->Go.Set();
    }

    glm::vec2 Pose() const { return Root->Require<WorldMapGlobeController>().Pose(); }
    float Zoom() const { return Root->Require<Camera>().OrthographicSize; }

    Handle<Object> Root;
    std::shared_ptr<GlobeDriver> Map = std::make_shared<GlobeDriver>();
};

TEST_F(Globe, TurnsTheShortWayRoundAndZoomsOutOnTheWay) {
    Map->Snap.Set({175, 0});
    TurnTo({-175, 0});
    float widest = 0;
    ASSERT_TRUE(StepUntil([&] {
        // The short way from 175 to -175 is 10 degrees across 180, so the size of the angle stays
        // at 175 or more; the long way would pass through 0.
        EXPECT_GE(std::abs(Pose().x), 175);
        widest = std::max(widest, Zoom());
        // The snap reports an arrival as well, so the turn's own is the second.
        return Map->Arrivals == 2;
    }));
    EXPECT_NEAR(widest, RestingZoom + 0.3f, 0.01f);
    EXPECT_EQ(Zoom(), RestingZoom);
    EXPECT_EQ(Pose(), glm::vec2(-175, 0));
}

TEST_F(Globe, ANewMoveReplacesTheRunningOneAndKeepsNoneOfItsZoom) {
    Map->Entry.Set({40, 100});
    StepSeconds(1.5);
    ASSERT_GT(Zoom(), RestingZoom + 1);

    TurnTo({60, 20});
    ASSERT_TRUE(StepUntil([&] { return Map->Arrivals > 0; }));
    StepSeconds(10);
    // The entry turn was replaced before it ended, so it reports nothing, even ten seconds later.
    EXPECT_EQ(Map->Arrivals, 1);
    EXPECT_EQ(Zoom(), RestingZoom);
    EXPECT_EQ(Pose(), glm::vec2(60, 20));
}

TEST_F(Globe, AnExitIsReportedOnceWhileTheGlobeStillTurns) {
    Map->Snap.Set({10, 60});
    Map->Exit.Set();
    ASSERT_TRUE(StepUntil([&] { return Map->Exits > 0; }));
    EXPECT_NEAR(Pose().y, 29, 1);
    StepSeconds(20);
    EXPECT_EQ(Map->Exits, 1);
    // The one arrival is the snap's; the exit adds none.
    EXPECT_EQ(Map->Arrivals, 1);
}

TEST_F(Globe, MovesOfNoDistanceEndAtOnce) {
    Map->Snap.Set({10, 0});
    TurnTo({10, 0});
    // No frame is stepped in this test, so both arrivals were reported within the calls that set
    // the properties.
    EXPECT_EQ(Map->Arrivals, 2);

    Map->Exit.Set();
    EXPECT_EQ(Map->Exits, 1);
    EXPECT_EQ(Map->Arrivals, 2);
}

} // namespace backline
