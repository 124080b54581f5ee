#include "concert/lanes/LanesRaycaster.h"
#include "concert/lanes/RhythmGameLane.h"
#include "concert/lanes/RhythmGameLaneSet.h"
#include "concert/level/MetreHelpers.h"
#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/scene/Resources.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

// The pictures run left to right in time. Notes: o tap, [===] hold, ^ flick. Input: x press, - held, / swipe.

namespace backline {
namespace {

using enum GestureDirection;
using testing::ElementsAre;
using testing::IsEmpty;

/// The playfield of the concert scene, at one beat a second and the fret time of an Easy concert: a Great is within
/// 112 ms.
class Judging : public testing::Test {
protected:
    static constexpr int PiecesPerBeat = 100;
    static constexpr double Frame = 1.0 / 60;

    void SetUp() override {
        Object& playfield = Resources::Load<Prefab>("Prefabs/Concert/Playfield")->Instantiate();
        Lanes = playfield.Require<RhythmGameLaneSet>();
        Raycaster = playfield.Require<LanesRaycaster>();
        Lanes->Initialize(2, {.Bpm = 60, .PiecesPerBeat = PiecesPerBeat, .BeatTimes = {{0, 1'000'000}}}, 0.2f);
        for (const auto& entry : Lanes->Lanes) {
            _subscriptions += entry.Lane->OnHit.Subscribe([this](const RhythmGameHitResult& hit) {
                Results.push_back(fmt::format("{} {}", EnumName(hit.Gesture), EnumName(hit.HitType)));
            });
        }
        _subscriptions += Scheduler::EveryFrame(
            FramePhase::Update, [this] { Lanes->UpdatePlayingTime(static_cast<float>(Now), Clock::DeltaTime()); });
    }

    void TearDown() override { EXPECT_THAT(_log.Errors, IsEmpty()); }

    void Add(int lane, ItemInformation item, double time) {
        item.Piece = RoundToInt(time * PiecesPerBeat);
        Lanes->GetLane(lane).Spawn(item, static_cast<float>(time));
    }
    void Tap(int lane, double time) { Add(lane, {RhythmGameGesture::Tap}, time); }
    void Flick(int lane, double time, GestureDirection way) {
        Add(lane, {.Type = RhythmGameGesture::Flick, .FlickDirection = way}, time);
    }
    void Hold(int lane, double time, double seconds) {
        Add(lane, {.Type = RhythmGameGesture::Hold, .HoldGesture = {0, RoundToInt(seconds * PiecesPerBeat)}}, time);
    }

    void Step(double seconds) {
        Now += seconds;
        Application::RunFrame(seconds);
    }

    /// Plays up to a frame that falls exactly on `time`, and which alone sees the events.
    void At(double time, std::initializer_list<InputEvent> events = {}) {
        while (time - Now > 1.5 * Frame)
            Step(Frame);
        for (const InputEvent& event : events)
            Input::Post(event);
        Step(time - Now);
    }

    TouchEvent Down(int lane, int finger = 0) const { return {finger, TouchAction::Down, Pad(lane)}; }
    TouchEvent Up(int lane, int finger = 0) const { return {finger, TouchAction::Up, Pad(lane)}; }
    TouchEvent MoveTo(int lane) const { return {0, TouchAction::Move, Pad(lane)}; }
    TouchEvent Swipe(int lane, GestureDirection way) const {
        const float angle = glm::radians(DegreesOf(way));
        return {0, TouchAction::Move, Pad(lane) + 105.0f * glm::vec2(std::sin(angle), std::cos(angle))};
    }
    static KeyEvent Press(Key key) { return {key, KeyAction::Press}; }
    static KeyEvent Release(Key key) { return {key, KeyAction::Release}; }

    /// What was judged by the time that the lanes are empty.
    std::vector<std::string> PlayOut() {
        for (int frame = 0; frame < 600 && Lanes->HasSpawnedItems(); ++frame)
            Step(Frame);
        EXPECT_FALSE(Lanes->HasSpawnedItems());
        return std::exchange(Results, {});
    }

    Handle<RhythmGameLaneSet> Lanes;
    Handle<LanesRaycaster> Raycaster;
    double Now = 0;
    std::vector<std::string> Results;

private:
    glm::vec2 Pad(int lane) const { return Raycaster->ScreenPositionOf(lane); }

    LogCapture _log;
    Lifetime _subscriptions;
};

// notes         o
// input  x  x x x x x  x     one of these each time
TEST_F(Judging, GradesATapByItsDistanceAndReportsEveryNoteOnce) {
    const std::pair<int, const char*> cases[] = {
        {-220, "Tap Miss"},   {-115, "Tap Miss"},   {-110, "Tap Great"},      {-58, "Tap Great"},
        {-54, "Tap Perfect"}, {-39, "Tap Perfect"}, {-36, "Tap PerfectPlus"}, {36, "Tap PerfectPlus"},
        {39, "Tap Perfect"},  {58, "Tap Great"},    {110, "Tap Great"},       {115, "Tap Miss"}};
    for (const auto& [milliseconds, expected] : cases) {
        const double time = Now + 1;
        Tap(2, time);
        At(time + milliseconds / 1000.0, {Down(2), Up(2)});
        EXPECT_THAT(PlayOut(), ElementsAre(expected)) << milliseconds << " ms";
    }
}

// notes       o
// input  x    x
TEST_F(Judging, ATapOutOfReachLeavesTheNoteToBePlayed) {
    Tap(0, 1);
    At(0.77, {Down(0), Up(0)});
    At(1, {Down(0), Up(0)});
    EXPECT_THAT(PlayOut(), ElementsAre("Tap PerfectPlus"));
}

// notes  o   o
// input  x---x--    a second finger, while the first is still down
TEST_F(Judging, AHeldLaneTakesNoSecondFingerButItsNeighbourDoes) {
    Tap(2, 1);
    Tap(2, 1.3);
    Tap(3, 1.3);
    At(1, {Down(2)});
    At(1.3, {Down(2, 1), Down(3, 2)});
    EXPECT_THAT(PlayOut(), ElementsAre("Tap PerfectPlus", "Tap PerfectPlus", "Tap Miss"));
}

// lane 2  o
// lane 3     o
// input   x--/--    the finger slides from lane 2 onto lane 3
TEST_F(Judging, AFingerTapsOnlyTheLaneThatItLandsOn) {
    Tap(2, 1);
    Tap(3, 1.1);
    At(1, {Down(2)});
    At(1.1, {MoveTo(3)});
    EXPECT_THAT(PlayOut(), ElementsAre("Tap PerfectPlus", "Tap Miss"));
}

// notes  [======]
// input   x------
TEST_F(Judging, AHoldTicksAtItsHeadsGradeAndEndsWithoutAReport) {
    Hold(1, 1, 0.7);
    At(1.05, {Down(1)});
    EXPECT_THAT(PlayOut(), ElementsAre("Hold Perfect", "Hold Perfect", "Hold Perfect", "Hold Perfect"));
}

// notes  [======]   [======]   [======]
// input  x--                 x-----------    lifted early; untouched; pressed too early
TEST_F(Judging, AHoldThatGoesWrongIsMissedOnce) {
    Hold(1, 1, 1);
    At(1, {Down(1)});
    At(1.3, {Up(1)});
    EXPECT_THAT(PlayOut(), ElementsAre("Hold PerfectPlus", "Hold PerfectPlus", "Hold Miss"));

    Hold(1, 3, 1);
    EXPECT_THAT(PlayOut(), ElementsAre("Hold Miss"));

    Hold(1, 5, 1);
    At(4.85, {Down(1)});
    EXPECT_THAT(PlayOut(), ElementsAre("Hold Miss"));
}

// notes  ^
// input  x  /
TEST_F(Judging, AFlickIsGradedAtTheTouchAndForgivesOneDirection) {
    const std::tuple<GestureDirection, GestureDirection, const char*> cases[] = {
        {North, North, "Flick PerfectPlus"},
        {North, NorthWest, "Flick PerfectPlus"},
        {NorthWest, North, "Flick PerfectPlus"},
        {NorthWest, West, "Flick PerfectPlus"},
        {North, East, "Flick Miss"},
        {SouthEast, North, "Flick Miss"}};
    for (const auto& [flick, swipe, expected] : cases) {
        const double time = Now + 1;
        Flick(2, time, flick);
        At(time, {Down(2)});
        EXPECT_THAT(Results, IsEmpty());
        At(time + 0.09, {Swipe(2, swipe)});
        At(time + 0.11, {Up(2)});
        EXPECT_THAT(PlayOut(), ElementsAre(expected)) << EnumName(flick) << " swiped " << EnumName(swipe);
    }
}

// notes  ^
// input  x------/
TEST_F(Judging, ATouchedFlickThatPassesUnswipedIsMissed) {
    Flick(2, 1, North);
    At(1, {Down(2)});
    At(1.15, {Swipe(2, North)});
    EXPECT_THAT(PlayOut(), ElementsAre("Flick Miss"));
}

// notes        o
// input  x-/-  x
TEST_F(Judging, ASwipeUsesUpATapNote) {
    Tap(2, 1);
    At(0.5, {Down(2)});
    At(0.6, {Swipe(2, North)});
    At(0.85, {Up(2)});
    At(1, {Down(2), Up(2)});
    EXPECT_THAT(PlayOut(), ElementsAre("Tap Miss"));
}

// notes   oo  o
// input  |   |x    between the bars lies one long frame
TEST_F(Judging, ALongFrameMissesEachPassedNoteOnceAndLeavesTheNextPlayable) {
    Tap(4, 1);
    Tap(4, 1.3);
    Tap(4, 1.45);
    At(0.9);
    Input::Post(Down(4));
    Step(0.55);
    EXPECT_THAT(PlayOut(), ElementsAre("Tap Miss", "Tap Miss", "Tap PerfectPlus"));
}

// notes  [==]
// input  x-|    |    the long frame both completes the hold and carries it off the lane
TEST_F(Judging, AViewGoesBackToItsPoolOnce) {
    Hold(4, 1, 0.1);
    At(1, {Down(4)});
    Step(1);
    for (int i = 0; i <= RhythmGameLane::AmountToPreInitialize; ++i)
        Hold(4, 3 + i, 0.1);
    EXPECT_EQ(Lanes->GetLane(4).Owner().GetAllInChildren<HoldGestureFret>().size(),
              RhythmGameLane::AmountToPreInitialize + 1);
}

// notes  [=========]  o
// input  x---<<-------x    the finger rests through a rewind
TEST_F(Judging, ARewindEndsTheRunningHoldAndKeepsTheNotesToCome) {
    Hold(1, 1, 1);
    Tap(2, 2.5);
    At(1, {Down(1)});
    At(1.1);
    Lanes->DeleteMissedFrets();
    Now -= 5;
    At(2.5, {Down(2, 1)});
    EXPECT_THAT(PlayOut(), ElementsAre("Hold PerfectPlus", "Tap PerfectPlus"));
}

// notes  o    o
// keys   x---^x    let go and pressed again within one frame
TEST_F(Judging, AKeyStruckAgainAtOnceStillTaps) {
    Tap(0, 1);
    Tap(0, 1.3);
    At(1, {Press(Key::S)});
    At(1.28, {Release(Key::S), Press(Key::S), Release(Key::S)});
    EXPECT_THAT(PlayOut(), ElementsAre("Tap PerfectPlus", "Tap PerfectPlus"));
}

// notes  ^  v  >  <  o
// keys   O  .  LH GL L
TEST_F(Judging, KeysFlickEveryWayWithoutUsingUpTheNextNote) {
    Flick(5, 1, NorthEast);
    Flick(5, 1.3, SouthWest);
    Flick(5, 1.6, East);
    Flick(5, 1.9, West);
    Tap(5, 2.2);
    At(1, {Press(Key::O)});
    At(1.3, {Press(Key::Period), Release(Key::Period), Release(Key::O)});
    At(1.6, {Press(Key::L)});
    At(1.65, {Press(Key::H), Release(Key::H), Release(Key::L)});
    At(1.88, {Press(Key::G)});
    At(1.9, {Press(Key::L)});
    At(2, {Release(Key::G), Release(Key::L)});
    At(2.2, {Press(Key::L)});
    EXPECT_THAT(PlayOut(), ElementsAre("Flick PerfectPlus", "Flick PerfectPlus", "Flick PerfectPlus",
                                       "Flick PerfectPlus", "Tap PerfectPlus"));
}

} // namespace
} // namespace backline
