/*
 * Checks how a small rig is read from markup, posed by clips on layered tracks and solved into
 * bone placements. The fixture holds one rig, pose and set of tracks; a test puts clips on the
 * tracks, advances them in seconds, and calls Solved to turn their state into bones. Keys are
 * counted in beats, so expected values follow from how many beats have passed.
 */
#include "platform/animation/skeleton/SkeletonTracks.h"
#include "platform/base/Exception.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

SkeletonRig ReadRig(std::string_view body) {
    return SkeletonRig::Read(Markup::Parse(fmt::format("<Rig>{}</Rig>", body), "Rig.xml"));
}

class Skeletons : public testing::Test {
protected:
    // Indexes into the solved bones, so the order must stay that of the Bone elements in the rig
    // below.
    enum { Root, Grip, Upper, Lower, Hand };

    const SkeletonClip& Clip(std::string_view name) const { return *Rig.FindClip(name); }

    // Goes back to the rest pose before applying the tracks, so that what no track keys any more
    // falls back instead of keeping its last value.
    std::vector<BonePlacement> Solved() {
        SkeletonPose scratch(Rig);
        Pose.Rest(Rig);
        Tracks.Apply(Pose, scratch);
        std::vector<BonePlacement> bones(Rig.Bones.size());
        Pose.Solve(Rig, bones);
        return bones;
    }

    SkeletonRig Rig = ReadRig(R"(
        <Bone Name="root"/>
        <Bone Name="grip" Parent="root"/>
        <Bone Name="upper" Parent="root" Reaches="grip"/>
        <Bone Name="lower" Parent="upper" Y="50"/>
        <Bone Name="hand" Parent="lower" Y="50"/>
        <Region Name="shut" Box="0 0 1 1"/>
        <Region Name="open" Box="0 0 1 1"/>
        <Pin Name="mouth" Bone="root" Region="shut"/>
        <Clip Name="Sway" Beats="2"><Move Bone="root" X="0 10"/></Clip>
        <Clip Name="Rise"><Move Bone="root" Y="-8"/></Clip>
        <Clip Name="Sing"><Show Pin="mouth" Regions="open"/></Clip>
        <Clip Name="Reach" Beats="4"><Move Bone="grip" Y="60 60 60 300" Bend="1 -1 0 1"/></Clip>)");
    // Built from Rig, so it has to be declared after it.
    SkeletonPose Pose{Rig};
    SkeletonTracks Tracks;
};

TEST_F(Skeletons, ALimbEndsOnItsTargetHoweverItBends) {
    Tracks.SetAnimation(0, Clip("Reach"), true);
    // One elbow for each key of Reach. Both limb bones are 50 long; with the target 60 away the
    // elbow lies 30 along and sqrt(50² - 30²) = 40 to the side that Bend picks. With Bend 0 both
    // bones shorten to 30, and for a target at 300 they stretch to 150.
    for (const glm::vec2& elbow : {glm::vec2(-40, 30), {40, 30}, {0, 30}, {0, 150}}) {
        const auto bones = Solved();
        EXPECT_NEAR(glm::distance(bones[Lower].Position, elbow), 0, 0.01f);
        EXPECT_NEAR(glm::distance(bones[Upper].Apply({0, 50}), elbow), 0, 0.01f);
        EXPECT_NEAR(glm::distance(bones[Lower].Apply({0, 50}), bones[Grip].Position), 0, 0.01f);
        Tracks.Advance(SkeletonClip::SecondsPerBeat);
    }
}

TEST_F(Skeletons, AHigherTrackOverridesOnlyWhatItKeysUntilItIsEmptied) {
    Tracks.SetAnimation(0, Clip("Sway"), true);
    Tracks.SetAnimation(1, Clip("Sing"), true);
    Tracks.Advance(0.5f);
    EXPECT_FLOAT_EQ(Solved()[Root].Position.x, 10);
    EXPECT_EQ(Pose.RegionOf(0), 1);

    Tracks.SetEmptyAnimation(1, 0);
    // Called for its effect on Pose, which RegionOf reads; the bones are not needed.
    Solved();
    EXPECT_EQ(Pose.RegionOf(0), 0);
    EXPECT_EQ(Tracks.GetCurrent(1), nullptr);
}

TEST_F(Skeletons, AQueuedClipWaitsForTheEndAndThenFadesIn) {
    Tracks.SetAnimation(0, Clip("Rise"), false);
    Tracks.AddAnimation(0, Clip("Sway"), true);
    Tracks.Advance(0.4f);
    EXPECT_EQ(Tracks.GetCurrent(0)->Clip->Name, "Rise");

    Tracks.Advance(0.2f);
    Tracks.Advance(SkeletonTracks::DefaultMixSeconds / 2);
    EXPECT_EQ(Tracks.GetCurrent(0)->Clip->Name, "Sway");
    // Halfway through the mix, half of Rise's -8 is left, as Sway does not key Y.
    EXPECT_NEAR(Solved()[Root].Position.y, -4, 0.01f);
}

TEST_F(Skeletons, ALoopThatStartsOffTheBeatDriftsOntoIt) {
    constexpr float SecondsPerBeat = 0.75f;
    Tracks.SetAnimation(0, Clip("Sway"), true);
    Tracks.Advance(0.2f);
    // The loop is about 0.4 beats in when the first beat comes. Three beats on it would stand at
    // 3.4, but drifting onto the beat brings it to 3, which is 1 in a loop of two.
    for (int beat = 0; beat < 3; ++beat) {
        Tracks.OnBeat(SecondsPerBeat);
        for (int frame = 0; frame < 45; ++frame)
            Tracks.Advance(SecondsPerBeat / 45);
    }
    EXPECT_NEAR(Tracks.GetCurrent(0)->Beat, 1, 0.01f);
}

// In turn: a parent declared after its child, a reaching bone with no limb below it, a clip of no
// length, a move with no keys, and an axis that does not exist.
TEST(SkeletonRig, RefusesWhatCouldNotBePosed) {
    for (const auto* body :
         {R"(<Bone Name="a" Parent="b"/><Bone Name="b"/>)", R"(<Bone Name="a"/><Bone Name="arm" Reaches="a"/>)",
          R"(<Bone Name="a"/><Clip Name="c" Beats="0"/>)",
          R"(<Bone Name="a"/><Clip Name="c"><Move Bone="a" X=""/></Clip>)",
          R"(<Bone Name="a"/><Clip Name="c"><Move Bone="a" Z="1"/></Clip>)"})
        EXPECT_THROW(ReadRig(body), Exception) << body;
}

} // namespace
} // namespace backline
