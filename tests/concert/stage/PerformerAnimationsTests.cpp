/*
 * Plays named states on a small skeleton and reads back the clips that PerformerAnimations puts on
 * layer 0. Idle maps to Rest, Play to Dance and Outro to Bow, with Rise as the transition from
 * Rest to Dance. The tests step frames to let clips run on, at two beats a second.
 */
#include "concert/stage/PerformerAnimations.h"
#include "platform/animation/skeleton/Skeleton.h"
#include "platform/scene/Prefab.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

class Performing : public testing::Test {
protected:
    std::string Playing() const { return Animations.GetCurrentAnimation(0)->Name; }

    Object& Graphics = Prefab::Parse(R"(
        <Object>
          <SkeletonAnimation>
            <Data><Clip Name="Rest" Beats="4"/><Clip Name="Rise"/><Clip Name="Dance" Beats="8"/><Clip Name="Bow"/></Data>
          </SkeletonAnimation>
          <PerformerAnimations UnpausableAnimations="Outro">
            <StatesAndAnimations>
              <Entry State="Idle" Animation="Rest"/>
              <Entry State="Play" Animation="Dance"/>
              <Entry State="Outro" Animation="Bow"/>
            </StatesAndAnimations>
            <Transitions><Entry From="Rest" To="Dance" Transition="Rise"/></Transitions>
          </PerformerAnimations>
        </Object>)")
                           ->Instantiate();
    PerformerAnimations& Animations = Graphics.Require<PerformerAnimations>();
    Skeleton& Figure = Graphics.Require<Skeleton>();
};

TEST_F(Performing, ATransitionPlaysOnlyInItsOwnDirection) {
    Animations.PlayAnimationForState("Idle", 0);
    // The result is the length of Dance in seconds, 8 beats at two a second, although Rise plays
    // first.
    EXPECT_FLOAT_EQ(Animations.PlayAnimationForState("Play", 0), 4);
    EXPECT_EQ(Playing(), "Rise");
    EXPECT_EQ(Animations.TargetAnimation()->Name, "Dance");
    StepSeconds(0.6);
    EXPECT_EQ(Playing(), "Dance");

    // No transition is listed from Dance to Rest, so Rest starts directly.
    Animations.PlayAnimationForState("Idle", 0);
    EXPECT_EQ(Playing(), "Rest");
}

TEST_F(Performing, TheSameOrAnUnmappedStateLeavesTheLayerRunning) {
    Animations.PlayAnimationForState("Idle", 0);
    StepSeconds(0.5);
    Animations.PlayAnimationForState("Idle", 0);
    EXPECT_EQ(Animations.PlayAnimationForState("Unknown", 0), 0);
    // Beat 1 after half a second shows that neither call restarted Rest.
    EXPECT_NEAR(Figure.Tracks.GetCurrent(0)->Beat, 1, 0.05f);
}

TEST_F(Performing, AOneShotReturnsToWhatWasPlaying) {
    Animations.PlayAnimationForState("Play", 0);
    Animations.PlayOneShot(*Figure.FindClip("Bow"));
    EXPECT_EQ(Playing(), "Bow");
    // Bow is over by then, and the layer returns to Dance by itself.
    StepSeconds(0.6);
    EXPECT_EQ(Playing(), "Dance");
}

TEST_F(Performing, APauseSlowsAllButTheUnpausableStates) {
    Animations.Pause();
    // Play comes after Outro to check that the slow speed returns once an unpausable state is
    // left.
    for (const auto& [state, speed] : {std::pair("Idle", 0.08f), {"Outro", 1.f}, {"Play", 0.08f}}) {
        Animations.PlayAnimationForState(state, 0);
        EXPECT_EQ(Figure.Tracks.TimeScale, speed) << state;
    }
    Animations.Resume();
    EXPECT_EQ(Figure.Tracks.TimeScale, 1);
}

} // namespace
} // namespace backline
