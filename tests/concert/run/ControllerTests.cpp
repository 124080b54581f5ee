/*
 * Runs the rhythm game scene frame by frame with a silent audio producer and a scripted backend,
 * and checks its clock, judgements, crowd, score, pauses and endings. SetUp fills the services and
 * static data before the scene opens and prepares Info, which a test may change until Start hands
 * it to the controller. After that PlayTo and Hit advance frames and tap lane 0, while the
 * subscriptions made in OpenScene collect summaries, fails and menu requests in the fixture.
 */
#include "backend/content/LocalizationCmds.h"
#include "concert/crowd/CrowdMeter.h"
#include "concert/lanes/RhythmGameLane.h"
#include "concert/lanes/RhythmGameLaneSet.h"
#include "concert/run/EndRequests.h"
#include "concert/run/RhythmGameController.h"
#include "core/localization/Localizer.h"
#include "model/contracts/IAudioProducer.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "platform/base/Files.h"
#include "platform/base/ServiceContainer.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/scene/Resources.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/ScriptedBackend.h"
#include "ui/audio/MusicEventMessage.h"
#include "ui/audio/WwiseAudioProducer.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/settings/LocalSettings.h"
#include "ui/settings/StaticDataLoader.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using enum RhythmGameHitType;
using Phase = RhythmGameController::Phase;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

/// Notes where each song starts, and plays none.
class SilentProducer : public WwiseAudioProducer {
public:
    void PlaySong(int, float offsetSeconds, float) override { Starts.push_back(offsetSeconds); }
    void StopSong(int, float) override {}
    void PauseSong(int, float) override {}

    std::vector<float> Starts;
};

/// In these tests, a performer's id is also their power.
PerformerPtr PerformerOfPower(int power) {
    // The id must be one that SetUp lists in data.Performers, where the single PowerPerLevel entry
    // equals the id.
    return std::make_shared<Performer>(power, 0);
}

/// The concert scene without its view model. The level has a tap on lane 0 at each second from 1 to 20, and the crowd
/// gives up at the fifth miss.
class Concert : public testing::Test {
protected:
    void SetUp() override {
        AppModel::Initialize();
        auto& services = ServiceContainer::Instance();
        services.Register<ILocalizer>(std::make_shared<Localizer>());
        services.Register<ILocalSettings>(std::make_shared<LocalSettings>());
        services.Register<IStaticDataLoader>(std::make_shared<StaticDataLoader>());
        RunCmd<LoadBuiltInLocalizationDataCmd>();
        StaticData data;
        // From 100 points, five misses of 20 reach 0. The level at index 3 has a factor of 2 where
        // the others have 1, so the crowd test can see whose factor a hit uses.
        data.CrowdMeterTuning = {
            {.LevelTuningThresholds = {{0, 1, 1}, {100, 1, 1}, {200, 1, 1}, {300, 2, 1}, {400, 1, 1}},
             .StartingPoints = 100,
             .TapGestureMultiplier = 1,
             .HoldGestureMultiplier = 0.5f,
             .MissPoints = -20,
             .PerfectHitPoints = 10,
             .PerfectPlusHitPoints = 400}};
        for (const auto gesture : {RhythmGameGesture::Tap, RhythmGameGesture::Hold, RhythmGameGesture::Flick}) {
            data.GestureTuning.push_back({gesture, 1});
            Weights[gesture] = 1;
        }
        for (const int power : {0, 50, 150})
            data.Performers.push_back({.Id = power, .PowerPerLevel = {power}});
        // The battle multiplier of 20 differs from the 10 in Info.Performance, so a score shows
        // which of the two was used.
        data.Tunables = {{.Id = "BattleRecommendedPower", .IntegerValue = 400},
                         {.Id = "BattlePowerMultiplier", .FloatValue = 20}};
        StaticData::Init(std::move(data));
        Audio = Object::Create("Audio").Add<SilentProducer>();
        services.RegisterUnowned<IAudioProducer>(*Audio);
        OpenScene();

        Info = {.PerformanceId = 7,
                .Performance = {{.StarThresholds = {0.1f, 0.5f}, .RecommendedPower = 400, .PowerMultiplier = 10}},
                .LevelInfo = RhythmGameLevelInfo::New(7),
                .Performers = {PerformerOfPower(50), PerformerOfPower(150)},
                .GestureWeights = Weights,
                .TimeToCross = 2};
        for (int beat = 1; beat <= 20; ++beat)
            Info.LevelInfo.Lanes[0].Items.insert({RhythmGameGesture::Tap, beat});
    }

    void TearDown() override {
        // Shutting down first means that errors logged during it count too.
        Application::Shutdown();
        EXPECT_THAT(_log.Errors, IsEmpty());
    }

    // The view is cut out of the prefab, so nothing would supply its ViewBindings with data;
    // unbind switches them off, those on inactive objects included.
    void OpenScene() {
        const auto unbind = [](Object& root) {
            for (auto* binding : root.GetAllInChildren<ViewBinding>(Search::IncludeInactive))
                binding->SetEnabled(false);
        };
        Root = Prefab::Parse(R"(<Object from="Scenes/RhythmGame"><Remove name="RhythmGameView"/></Object>)")
                   ->Instantiate(nullptr, unbind);
        Game = Root->GetInChildren<RhythmGameController>();
        Meter = Root->GetInChildren<CrowdMeter>();
        Game->Finished.Subscribe([this](const auto& summary) { Summaries.push_back(summary); }).Detach();
        Game->RhythmGameFailed.Subscribe([this](const auto& fail) { Fails.push_back(fail); }).Detach();
        Game->PauseMenuRequested.Subscribe([this] { ++MenusRequested; }).Detach();
    }

    void Start() {
        Game->Initialize(Info);
        Game->StartPlaying();
    }

    void PlayTo(float time) {
        ASSERT_TRUE(StepUntil([&] { return Game->Time() >= time; }));
    }

    // Taps in the first frame at or after the time, so a note at that time is hit late by less
    // than a frame.
    void Hit(float time) {
        PlayTo(time);
        Game->LaneSet->GetLane(0).OnTapped();
    }

    /// The requests that carried judgements.
    std::ptrdiff_t TapReports() {
        // Gives pending telemetry time to reach the backend. A request that carries several
        // judgements counts once.
        StepSeconds(0.2);
        return std::ranges::count_if(_backend.CallsTo("/Event/WriteTelemetryEvents"), [](const auto& call) {
            return call.Body.find("onRhythmGameTap") != std::string::npos;
        });
    }

    std::map<RhythmGameGesture, float> Weights;
    RhythmGameStartInfo Info;
    Handle<Object> Root;
    Handle<RhythmGameController> Game;
    Handle<CrowdMeter> Meter;
    Handle<SilentProducer> Audio;
    std::vector<RhythmGameResultSummary> Summaries;
    std::vector<RhythmGameFailInfo> Fails;
    int MenusRequested = 0;

private:
    LogCapture _log;
    ScriptedBackend _backend;
};

TEST_F(Concert, PlaysTheNotesBetweenItsStartAndEndAndReportsOnce) {
    Info.StartTime = 3;
    Info.EndTime = 6;
    Start();
    // The clock starts TimeToCross before the first note: 3 - 2 = 1.
    EXPECT_EQ(Game->Time(), 1);
    Hit(3);
    Hit(4);
    Hit(6);
    StepSeconds(1.5);
    EXPECT_THAT(Summaries, IsEmpty());
    // The last note has been judged but no summary is out yet. The request must bring neither a
    // second summary nor another score.
    MessageBroker::Publish(EndWithStarsRequest{2});
    StepSeconds(3);

    ASSERT_THAT(Summaries, SizeIs(1));
    // A band power of 200 times 10, spread over the 20 taps of the whole level, makes 100 a hit.
    // Powers of 50 and 150 split the 300 into 75 and 225.
    EXPECT_EQ(Summaries[0].Score, 300);
    EXPECT_EQ(Summaries[0].HighestCombo, 2);
    EXPECT_THAT(Summaries[0].HitCountByType, ElementsAre(Pair(Miss, 1), Pair(PerfectPlus, 3)));
    EXPECT_THAT(Summaries[0].ScoreByPerformer, ElementsAre(Pair(50, 75), Pair(150, 225)));
    EXPECT_EQ(TapReports(), 1);
}

// Only beats 19 and 20 are played. EndTime 5 would end before them, and a note counted on lane 6
// would make three misses.
TEST_F(Concert, AStartBeatOverridesBothTimesAndALaneThatTheSceneLacksIsLeftOut) {
    Info.BeatIndex = 19;
    Info.EndTime = 5;
    Info.LevelInfo.Lanes[6].Items.insert({RhythmGameGesture::Tap, 19});
    Start();
    ASSERT_TRUE(StepUntil([&] { return !Summaries.empty(); }, 7));
    EXPECT_THAT(Summaries[0].HitCountByType, ElementsAre(Pair(Miss, 2)));
}

TEST_F(Concert, BeatsPullTheClockAndBarsDoNot) {
    Start();
    PlayTo(0.5f);
    const float before = Game->Time();
    MessageBroker::Publish(MusicEventMessage{MusicEventType::Bar});
    StepSeconds(1);
    EXPECT_NEAR(Game->Time(), before + 1, 1e-3f);

    // The clock stands at before + 1 and the beat says before + 0.8, so it is 0.2 ahead. Half of
    // that goes in the next second: before + 2 - 0.1.
    MessageBroker::Publish(MusicEventMessage{MusicEventType::Beat, RoundToInt((before + 0.8f) * 1000)});
    StepSeconds(1);
    EXPECT_NEAR(Game->Time(), before + 1.9f, 1e-3f);
}

TEST_F(Concert, AResumeRewindsCountsDownAndStartsTheSongThere) {
    // Needed because seven notes pass untouched, two more than the crowd bears.
    Info.Performance->NoFailModeActive = true;
    Start();
    PlayTo(7.5f);
    Application::SetFocused(false);
    const float pausedAt = Game->Time();
    StepSeconds(1);
    EXPECT_EQ(Game->Time(), pausedAt);

    Game->StartResumeCountdown();
    StepSeconds(2);
    // A pause during the countdown stops it but keeps the rewind, so the clock stays 5 seconds
    // before pausedAt.
    Game->Pause();
    StepSeconds(5);
    EXPECT_EQ(Game->CurrentPhase(), Phase::Paused);
    EXPECT_EQ(MenusRequested, 2);
    EXPECT_NEAR(Game->Time(), pausedAt - 5, 1e-3f);

    // One more second back starts the song at pausedAt - 6, about 1.5. Notes 2 to 7 cross again
    // but are not judged twice, hence seven misses and one hit.
    Game->RewindTime = 1;
    Game->StartResumeCountdown();
    Hit(8);
    EXPECT_THAT(Audio->Starts, ElementsAre(FloatNear(0, 0.02f), FloatNear(pausedAt - 6, 0.02f)));
    EXPECT_THAT(Game->Tally().HitCountByType(), ElementsAre(Pair(Miss, 7), Pair(PerfectPlus, 1)));
}

TEST_F(Concert, FailsWhenTheCrowdGivesUpAndCanGoOn) {
    Start();
    StepSeconds(10);
    ASSERT_THAT(Fails, SizeIs(1));
    EXPECT_EQ(Fails[0].ConcertId, 7);
    // The fifth miss falls shortly after 5 seconds and the last note is at 20, which leaves 14
    // whole seconds.
    EXPECT_EQ(Fails[0].SecondsRemaining, 14);
    Game->EndConcert();
    EXPECT_EQ(TapReports(), 1);

    Game->ResumeFromFail();
    EXPECT_EQ(Meter->Value(), 100);
}

TEST_F(Concert, AFailOnTheLastNoteIsNotAlsoAFinish) {
    Info.EndTime = 5;
    Start();
    PlayTo(4.9f);
    // One long frame takes the clock from 4.9 to 5.9, so the fifth miss and the end of the notes
    // fall into the same frame.
    Application::RunFrame(1);
    StepSeconds(3);
    EXPECT_THAT(Fails, SizeIs(1));
    EXPECT_THAT(Summaries, IsEmpty());
}

TEST_F(Concert, AFailThatIsDroppedDuringAPauseComesWithTheNextMiss) {
    Start();
    Game->TutorialPause();
    // Five misses empty the meter, but no fail is announced while the game is paused. Missing the
    // note at 1 then brings it.
    for (int i = 0; i < 5; ++i)
        Meter->HandleHit(Miss, RhythmGameGesture::Tap);
    EXPECT_THAT(Fails, IsEmpty());
    EXPECT_EQ(MenusRequested, 0);
    Game->Resume();
    PlayTo(1.1f);
    StepSeconds(0.1);
    EXPECT_THAT(Fails, SizeIs(1));
}

TEST_F(Concert, TheCrowdMovesOneLevelAJudgementByTheFactorOfTheLevelItLeaves) {
    Start();
    EXPECT_EQ(Meter->Level(), 2);
    // The level heads for the first threshold not below the value, one step a judgement. Great
    // adds nothing yet moves it from 2 to 1. The hold adds 400 * 0.5 = 200, but the level rises
    // only to 2. At level 3 a Perfect counts double, so 310 becomes 330, and the last hit stops at
    // 400.
    const std::tuple<RhythmGameHitType, RhythmGameGesture, float, int> steps[] = {
        {Great, RhythmGameGesture::Tap, 100, 1},        {Great, RhythmGameGesture::Tap, 100, 1},
        {PerfectPlus, RhythmGameGesture::Hold, 300, 2}, {Perfect, RhythmGameGesture::Tap, 310, 3},
        {Perfect, RhythmGameGesture::Tap, 330, 4},      {PerfectPlus, RhythmGameGesture::Tap, 400, 4}};
    for (const auto& [grade, gesture, value, level] : steps) {
        Meter->HandleHit(grade, gesture);
        EXPECT_EQ(std::pair(Meter->Value(), Meter->Level()), std::pair(value, level));
    }
}

TEST_F(Concert, ABattleScoresWithoutARecordAndCannotFail) {
    Info.Performance.reset();
    Info.GestureWeights.reset();
    EXPECT_THROW(Game->Initialize(Info), Exception);

    Info.IsBattleOfTheBands = true;
    Start();
    // Nineteen notes pass before this hit, far more than the five misses that end a normal
    // concert. The one hit earns 200 * 20 / 20 = 200.
    Hit(20);
    StepSeconds(3);
    EXPECT_THAT(Fails, IsEmpty());
    ASSERT_THAT(Summaries, SizeIs(1));
    EXPECT_EQ(Summaries[0].Score, 200);
}

TEST_F(Concert, ABandWithoutPowerGetsNoShares) {
    Info.Performers = {PerformerOfPower(0)};
    Start();
    // The request ends the concert without another frame. The total power is 0, so the shares must
    // not come from dividing by it.
    MessageBroker::Publish(EndWithScoreRequest{500});
    ASSERT_THAT(Summaries, SizeIs(1));
    EXPECT_THAT(Summaries[0].ScoreByPerformer, ElementsAre(Pair(0, 0)));
}

} // namespace
} // namespace backline
