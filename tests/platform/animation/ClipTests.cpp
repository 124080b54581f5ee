/*
 * Plays timelines and animator states on a small rig and checks what they leave on it after frames
 * of chosen length. Clips are written as markup and reach the rig's fields and methods by name,
 * with Puppet recording the calls. One long frame may pass several cues, so the tests also fix the
 * order of tracks, cues and pauses within it. The last test checks clips without playing them.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/Color.h"
#include "platform/scene/ContentCheck.h"
#include "platform/scene/Prefab.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace backline {

class Puppet : public Component {
    BACKLINE_TYPE(Component);

public:
    float Level = 0;
    Color Tint;
    std::string Caption;
    std::vector<std::string> Notes;

    // Stores the Level of the moment as well, which lets a test see how far the tracks had moved
    // when a cue ran.
    void Note(std::string_view note) { Notes.push_back(fmt::format("{} at {}", note, Level)); }
};
// Makes these members known by name to the clips. Notes is left out, as only the tests read it.
BACKLINE_MEMBERS(Puppet, Level, Tint, Caption, Note);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::shared_ptr<Prefab> Rig(std::string_view components) {
    return Prefab::Parse(
        fmt::format("<Object name='Rig' position='1 2 3'><Puppet/><Object name='Arm'/>{}</Object>", components));
}

Object& Started(std::string_view components) {
    // The prefab is released after this line, while the object it made lives on in the scene until
    // it is destroyed.
    Object& rig = Rig(components)->Instantiate();
    StepFrames();
    return rig;
}

TimelinePlayer& Playing(std::string_view clip) {
    return Started(fmt::format("<TimelinePlayer PlayOnEnable='true'><Timeline>{}</Timeline></TimelinePlayer>", clip))
        .Require<TimelinePlayer>();
}

Animator& Running(std::string_view states) {
    return Started(fmt::format("<Animator><Controller>{}</Controller></Animator>", states)).Require<Animator>();
}

TEST(Timeline, TracksGlideSwitchAndMoveOnePart) {
    const Object& rig = Playing(R"(<Track field="Arm:Scale" keys="0: *, 1: 3 5"/>
                                   <Track field="Position.y" keys="0: 0, 1: 4 OutQuad" relative="true"/>
                                   <Track field="Puppet.Tint.a" keys="0: 0, 1: 1"/>
                                   <Track field="Puppet.Caption" keys="0: one two, 0.75: three"/>
                                   <Track field="Arm:Active" keys="0: false, 0.5: true"/>)")
                            .Owner();
    EXPECT_FALSE(rig.Find("Arm")->IsActiveSelf());
    Application::RunFrame(0.5);
    // The star stands for the value found at the start, here a scale of 1, so halfway to 3 and 5
    // is 2 and 3.
    EXPECT_EQ(rig.Find("Arm")->Scale(), glm::vec3(2, 3, 1));
    EXPECT_TRUE(rig.Find("Arm")->IsActiveSelf());
    // Halfway through, OutQuad has covered three quarters: 3 of 4, added to the starting height of
    // 2.
    EXPECT_EQ(rig.Position(), glm::vec3(1, 5, 3));
    EXPECT_EQ(rig.Get<Puppet>()->Tint, Color::White().WithAlpha(0.5f));
    EXPECT_EQ(rig.Get<Puppet>()->Caption, "one two");

    Application::RunFrame(9);
    EXPECT_EQ(rig.Get<Puppet>()->Caption, "three");
    rig.Get<TimelinePlayer>()->Play();
    Application::RunFrame(9);
    // The second run adds its 4 to the height of 2 from before the first run, not to the 6 that
    // run reached.
    EXPECT_EQ(rig.Position(), glm::vec3(1, 6, 3)) << "a relative track must not creep";
}

TEST(Timeline, ACueThatPausesHoldsItAtThatMoment) {
    auto& player = Playing(R"x(<Track field="Puppet.Level" keys="0: 0, 4: 4"/>
                               <Call at="2" do="Puppet.Note(second)"/>
                               <Call at="1" do="Puppet.Note(first); TimelinePlayer.Pause"/>)x");
    int stops = 0;
    const auto counting = player.Stopped.Subscribe([&] { ++stops; });
    // This frame would carry the clip past its end, but the cue at 1 pauses it there, although it
    // is written after the cue at 2. The next frame must change nothing.
    Application::RunFrame(9);
    Application::RunFrame(9);
    EXPECT_EQ(player.Get<Puppet>()->Level, 1);
    player.Play();
    Application::RunFrame(9);
    EXPECT_THAT(player.Get<Puppet>()->Notes, ElementsAre("first at 1", "second at 2"));
    EXPECT_EQ(player.Get<Puppet>()->Level, 4);
    // Pausing is not stopping: only the end of the clip is announced.
    EXPECT_EQ(stops, 1);
}

TEST(Timeline, ACueAtTheEndMayPlayItAgain) {
    auto& player = Playing(R"x(<Call at="0.2" do="Puppet.Note(end); TimelinePlayer.Play"/>)x");
    // Three rounds of 0.2 seconds need 36 frames of a sixtieth each.
    StepFrames(36);
    EXPECT_EQ(player.Get<Puppet>()->Notes.size(), 3u);
    EXPECT_TRUE(player.IsPlaying());
}

TEST(Timeline, OneCutShortShowsItsLastPictureWithoutItsCues) {
    auto& player = Playing(R"x(<Track field="Arm:Active" keys="0: true, 2: false"/>
                               <Track field="Puppet.Level" keys="0: *, 2: 4"/>
                               <Call at="1" do="Puppet.Note(cue)"/>)x");
    Object& rig = player.Owner();
    int stops = 0;
    const auto counting = player.Stopped.Subscribe([&] { ++stops; });
    for (const bool isPaused : {false, true}) {
        Application::RunFrame(0.5);
        EXPECT_TRUE(rig.Find("Arm")->IsActiveSelf());
        if (isPaused)
            player.Pause();
        // Switching the rig off mid-clip applies the final keys at once, Arm off and Level 4, but
        // skips the cue that was still to come. This holds for a paused clip too.
        rig.SetActive(false);
        EXPECT_FALSE(rig.Find("Arm")->IsActiveSelf());
        EXPECT_EQ(rig.Get<Puppet>()->Level, 4);
        // Changed while the rig is off, so the next run, whose first key is a star, starts from 1.
        // In the final run the cue at half time therefore sees 2.5, midway between 1 and 4.
        rig.Get<Puppet>()->Level = 1;
        rig.SetActive(true);
        StepFrames();
        EXPECT_TRUE(rig.Find("Arm")->IsActiveSelf()) << "it plays again from the start";
    }
    Application::RunFrame(9);
    rig.SetActive(false);
    EXPECT_EQ(rig.Get<Puppet>()->Level, 4);
    EXPECT_THAT(rig.Get<Puppet>()->Notes, ElementsAre("cue at 2.5"));
    // The two runs that were cut short announce no stop; only the one that reached its end does.
    EXPECT_EQ(stops, 1);
}

TEST(Timeline, OutsideTargetsAndSignalsAreSuppliedByOthers) {
    Object& rig = Started(
        R"x(<SignalReceiver><Reactions><Reaction Signal="Done" Do="Puppet.Note(done)"/></Reactions></SignalReceiver>
        <TimelinePlayer PlayOnEnable="true"><Timeline outside="Camera" loop="true">
          <Track field="Camera:Position.x" keys="0: 0, 2: 8"/><Signal at="1" name="Done"/>
        </Timeline></TimelinePlayer>)x");
    Object& camera = Object::Create("Lens");
    // The binding goes by the name given in the clip, so the object itself may be called something
    // else.
    rig.Get<TimelinePlayer>()->BindOutput("Camera", camera);
    Application::RunFrame(4.5);
    // The clip is 2 seconds long and loops, so 4.5 seconds leave it at 0.5, a quarter of the way
    // to 8. The signal was passed twice, at 1 and at 3.
    EXPECT_EQ(camera.Position().x, 2);
    EXPECT_EQ(rig.Get<Puppet>()->Notes.size(), 2u);
}

TEST(Animator, ATriggerWaitsForATransitionThatUsesIt) {
    auto& animator = Running(R"(<State name="Enter" length="1" next="Idle"/>
                                <State name="Idle"><Go to="Wave" on="Hello"/></State>
                                <State name="Wave" length="1" next="Idle"/>)");
    animator.SetTrigger("Hello");
    std::vector<std::string> states;
    for (int i = 0; i < 6; ++i) {
        Application::RunFrame(0.5);
        states.emplace_back(animator.CurrentState().Name);
    }
    // The trigger is set during Enter, which has no use for it, and waits until Idle can take it.
    // Going to Wave uses it up, or the second Idle would leave for Wave again.
    EXPECT_THAT(states, ElementsAre("Enter", "Idle", "Wave", "Wave", "Idle", "Idle"));
}

TEST(Animator, ABoolLeadsInOnceAndLayersShareATrigger) {
    auto& animator = Running(R"x(<State name="Off" when="!Lit"/>
                                 <State name="Flash" when="Lit" next="On"><Call do="Puppet.Note(flash)"/></State>
                                 <State name="On"/><State name="Hit" on="Hit"/>
                                 <Layer><State name="Rest"/><State name="Wince" on="Hit"/></Layer>)x");
    animator.SetBool("Lit", true);
    StepFrames(9);
    // Lit is still true here, yet Flash does not start again: a condition leads in when it becomes
    // true, not for as long as it holds.
    EXPECT_EQ(animator.CurrentState().Name, "On");
    EXPECT_EQ(animator.Get<Puppet>()->Notes.size(), 1u);
    animator.SetTrigger("Hit");
    StepFrames(2);
    EXPECT_EQ(animator.CurrentState(0).Name, "Hit");
    EXPECT_EQ(animator.CurrentState(1).Name, "Wince");
}

TEST(Animator, ExitDestroysTheObjectWhenItsClipEnds) {
    // A handle can still be asked after the object is destroyed, where a reference would dangle.
    const Handle<Animator> animator = Running(R"(<State name="Enter" length="5"/>
        <State name="Exit" on="Exit" length="0.2" next="End"><DestroyOnExit/></State>)");
    animator->SetTrigger("Exit");
    StepFrames(12);
    EXPECT_TRUE(animator);
    StepFrames();
    EXPECT_FALSE(animator);
}

TEST(Animator, HoldsItsFirstPictureForTheDelayEachTimeItIsEnabled) {
    Object& rig = Started(R"(<Animator Delay="1"><Controller>
        <State name="In"><Track field="Puppet.Level" keys="0: 2, 1: 4"/></State></Controller></Animator>)");
    for (int showing = 0; showing < 2; ++showing) {
        // In the second round no frame has run since the rig was enabled, so the first key must be
        // applied on enabling. Of the 1.5 seconds that follow, 1 is the delay and 0.5 plays,
        // halfway from 2 to 4.
        EXPECT_EQ(rig.Get<Puppet>()->Level, 2);
        Application::RunFrame(1.5);
        EXPECT_EQ(rig.Get<Puppet>()->Level, 3);
        rig.SetActive(false);
        rig.SetActive(true);
    }
}

TEST(Animator, AStateCutShortLeavesNothingOnThatItSwitchedOnForTheWhile) {
    for (const bool keepsState : {false, true}) {
        Object& rig = Started(fmt::format(R"x(<Animator KeepStateWhileDisabled="{}"><Controller>
            <State name="Rest"/>
            <State name="Flash" on="Flash" next="Rest"><Track field="Arm:Active" keys="0: true, 0.4: false"/></State>
            </Controller></Animator>)x",
                                          keepsState));
        Object& arm = *rig.Find("Arm");
        // Off before the flash, so that only the clip can have switched it on.
        arm.SetActive(false);
        rig.Require<Animator>().SetTrigger("Flash");
        StepFrames();
        Application::RunFrame(0.2);
        ASSERT_TRUE(arm.IsActiveSelf());

        rig.SetActive(false);
        rig.SetActive(true);
        StepFrames();
        EXPECT_EQ(rig.Require<Animator>().CurrentState().Name, keepsState ? "Flash" : "Rest");
        EXPECT_EQ(arm.IsActiveSelf(), keepsState) << "only one that goes on where it was may still show it";
        // A kept Flash goes on from 0.2 and passes its key at 0.4, which switches the arm off.
        Application::RunFrame(0.3);
        EXPECT_FALSE(arm.IsActiveSelf());
        rig.Destroy();
    }
}

TEST(Animator, TheContentBuildNamesWhatDoesNotResolve) {
    // Each snippet must give exactly one fault. Puppet sits on the rig and not on Arm, and Level
    // is a single number without a y. In the RandomTransition case, Count 2 asks for Idle1 and
    // Idle2, but the Go beside it brings in only Idle1.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {"<Track field='Leg:Scale' keys='0: 1'/>", "no object \"Leg\""},
        {"<Track field='Arm:Puppet.Level' keys='0: 1'/>", "Arm has no Puppet"},
        {"<Track field='Puppet.Mood' keys='0: 1'/>", "no field Puppet.Mood"},
        {"<Track field='Puppet.Level.y' keys='0: 1'/>", "no such part"},
        {"<Track field='Scale' keys='1: 1, 0: 2'/>", "order of their times"},
        {"<Track field='Active' keys='0: true, 1: perhaps'/>", "true or false"},
        {"<Call do='Puppet.Dance'/>", "no operation"},
        {"<Call do='Animator.SetTrigger(Jump)'/>", "no trigger \"Jump\""},
        {"<Signal name='Done'/>", "no SignalReceiver"},
        {"<Go to='Nowhere'/>", "no state \"Nowhere\""},
        {"<Go to='A' on='Idle1'/><RandomTransition BaseName='Idle' Count='2'/>", "no trigger \"Idle2\""},
        {"<Juggle/>", "no state behaviour"},
    };
    for (const auto& [xml, message] : faults) {
        ContentCheck check;
        check.CheckTemplate(
            *Rig(fmt::format("<Animator><Controller><State name='A'>{}</State></Controller></Animator>", xml)),
            nullptr);
        EXPECT_THAT(check.Faults(), ElementsAre(HasSubstr(message))) << xml;
    }
}

} // namespace
} // namespace backline
