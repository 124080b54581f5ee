/*
 * Launches concerts, battles and the world map through their commands, and judges each launch by
 * the text it reports and by what reaches RecordedSceneFlow. The fixture registers the audio
 * producer and the scene flow, then preloads the essential bundles, before a test body runs.
 * Refused and failed launches must leave no scene state and a raised curtain, while a successful
 * battle leaves a start record that the test reads back.
 */
#include "backend/content/BundleCmds.h"
#include "concert/launch/LaunchCmds.h"
#include "concert/launch/LoadWorldMapCmd.h"
#include "concert/scene/ConcertStates.h"
#include "model/contracts/IAudioProducer.h"
#include "model/data/StaticData.h"
#include "model/user/BattleOfTheBands.h"
#include "model/user/Inventory.h"
#include "platform/base/ServiceContainer.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "support/OnlineGame.h"
#include "support/RecordedSceneFlow.h"

namespace backline {
namespace {

using testing::HasSubstr;

const std::vector<int> StartingBand{1, 9, 16, 22};

class Launch : public OnlineGame {
protected:
    void SetUp() override {
        OnlineGame::SetUp();
        auto& audio = Resources::Load<Prefab>("Audio/WwiseAudioProducer")->Instantiate().Require<IAudioProducer>();
        ServiceContainer::Instance().RegisterUnowned<IAudioProducer>(audio);
        ServiceContainer::Instance().RegisterUnowned<ISceneFlow>(Flow);
        // A fatal failure here ends SetUp and keeps the test body from running, so audio is
        // initialised only once the preload has reported ok.
        ASSERT_THAT(ReportsOf<PreloadEssentialBundles>(), HasSubstr("ok"));
        audio.Initialize();
    }

    static int Energy() { return AppModel::ReadUser().Inventory().CurrentEnergyAmount(); }
    // Throws std::bad_any_cast when no RhythmGameState was recorded, so call it only after a
    // launch that succeeded.
    const RhythmGameStartInfo& Started() const { return *std::any_cast<const RhythmGameState&>(Flow.State).StartInfo; }

    RecordedSceneFlow Flow;
};

TEST_F(Launch, AConcertThatCannotBePlayedSaysWhyAndCostsNothing) {
    // Works on a copy and puts it back through Init, so concerts 2 and 3 are broken before a
    // command looks them up.
    StaticData data = StaticData::Instance();
    std::ranges::find(data.Performances, 2, &PerformanceDescription::Id)->RhythmGameLevelName = "Lost";
    std::ranges::find(data.Performances, 3, &PerformanceDescription::Id)->RhythmGameLevelName = "english_server.json";
    StaticData::Init(std::move(data));
    const int energy = Energy();

    const struct {
        int Concert;
        std::vector<int> Band;
        const char* Reason;
    } cases[] = {
        {0, StartingBand, "Cannot start performance with id 0"},
        {2, StartingBand, "level name not found in resources:Lost"},
        {3, StartingBand, "level"},
        {1, {1, 9, 16}, "without a vocalist"},
        {1, {1, 9, 16, 999}, "999"},
    };
    for (const auto& [concert, band, reason] : cases)
        EXPECT_THAT(ReportsOf<LoadPerformanceCmd>(concert, band),
                    testing::AllOf(HasSubstr("error("), HasSubstr(reason)));

    Settle();
    EXPECT_EQ(Energy(), energy);
    EXPECT_FALSE(Flow.CurtainIsDown);
    EXPECT_FALSE(Flow.State.has_value());
}

TEST_F(Launch, AFailedDownloadLiftsTheCurtain) {
    StopServer();
    EXPECT_THAT(ReportsOf<LoadPerformanceCmd>(7, StartingBand), HasSubstr("error("));
    EXPECT_FALSE(Flow.CurtainIsDown);
    EXPECT_THAT(ReportsOf<LoadWorldMapCmd>(WorldMapState{}), HasSubstr("error("));
    EXPECT_FALSE(Flow.CurtainIsDown);
    EXPECT_FALSE(Flow.State.has_value());
}

TEST_F(Launch, ABattleKeepsTheBestFromBeforeItsEntryWasPaid) {
    // After the launch the 7000 must be in the start record as well as in the saved user data.
    AppModel::WriteUser().BattleOfTheBands().SaveBattleProgress(1, 7000);

    ASSERT_EQ(ReportsOf<LoadBattleOfTheBandsPerformanceCmd>(1, std::vector{25, 9, 16, 22}), Succeeded);
    Settle();

    EXPECT_EQ(AppModel::ReadUser().BattleOfTheBands().GetBattleScore(1), 7000);
    EXPECT_EQ(Started().PreviousBattleScore, 7000);
    EXPECT_FALSE(Started().Performance);
    EXPECT_EQ(Started().Performers.front()->Xp(), 1) << "a guest plays as a beginner";
}

} // namespace
} // namespace backline
