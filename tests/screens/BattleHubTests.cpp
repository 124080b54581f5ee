/*
 * Tests the battle hub's view model against leaderboards that hold every request until a test
 * answers it, so that late, failed and missing answers can be played out. Each test calls Open
 * first, which registers the services and the static data before it enables the hub and its cards.
 * The requests made meanwhile gather in Boards, and the test then answers them, fails them or
 * disposes of the hub in between.
 */
#include "core/localization/Localizer.h"
#include "model/data/StaticData.h"
#include "model/user/BattleOfTheBands.h"
#include "screens/battles/BattleOfTheBandsHubViewModel.h"
#include "support/OnlineGame.h"

namespace backline {
namespace {

/// Answers only when it is told to.
struct SlowLeaderboards : ILeaderboardManager {
    void GetLeaderboardAroundPlayer(const std::string&, int, const std::string&, SuccessCallback success,
                                    FailCallback fail) override {
        Waiting.emplace_back(success, fail);
    }
    void GetLeaderboardFromPosition(const std::string&, int, int, SuccessCallback success, FailCallback fail) override {
        Waiting.emplace_back(success, fail);
    }

    /// The newest request first, each with the one row.
    void Answer(const LeaderboardEntry& row) {
        // Three frames pass after each answer, so that what it sets off can run before an older
        // request gets its own.
        for (; !Waiting.empty(); Waiting.pop_back()) {
            Waiting.back().first({row});
            StepFrames(3);
        }
    }

    // Both kinds of request share this list in the order they were made. A fail callback may be
    // empty, so check it before calling it.
    std::vector<std::pair<SuccessCallback, FailCallback>> Waiting;
};

class BattleHub : public testing::Test {
protected:
    void Open(std::int64_t secondsLeft = 60) {
        AppModel::Initialize();
        auto& services = ServiceContainer::Instance();
        services.RegisterUnowned<IDialog>(Screens);
        services.RegisterUnowned<ILeaderboardManager>(Boards);
        services.Register<ILocalizer>(std::make_shared<Localizer>()).Register({{"BB_RewardTierRange", "{0} to {1}"}});

        // The battle's times hang on the server's clock: it began a minute ago and ends
        // secondsLeft from now. With 0 it ends at this very second.
        const std::int64_t now = AppModel::ServerTime().UnixSeconds();
        StaticData data;
        // A threshold is the last position of its tier, so 1, 10 and 100 give the ranges 1 to 1, 2
        // to 10 and 11 to 100, and an open one from 101 on.
        data.BattleOfTheBandsScoringDataList = {
            {.Id = 1, .RewardTierThresholds = {1, 10, 100}, .RewardTierContainerIds = {"a", "b", "c"}}, {.Id = 2}};
        data.BattleOfTheBandsScheduleDataList = {
            {.ScoringDatas = {1}, .StartTimeUTC = now - 60, .EndTimeUTC = now + secondsLeft}};
        StaticData::Init(data);
        Hub->Enable();
        StepFrames();
        // No view is bound to the hub here, so the test enables the cards itself.
        for (const auto& card : Hub->BattleList.ToVector())
            card->Enable();
        StepFrames();
    }

    LogCapture Logs;
    RecordedScreens Screens;
    SlowLeaderboards Boards;
    // Built with the fixture, before Open registers anything. As the last member it is also
    // released first, while Screens and Boards still exist.
    std::shared_ptr<BattleOfTheBandsHubViewModel> Hub = MakeViewModel<BattleOfTheBandsHubViewModel>();
};

// Position 9 lies past the threshold 1 and within 10, which makes it tier 2. Tiers count from one
// but the list from zero, so the player's score stands in row 1.
TEST_F(BattleHub, ALateScoreReachesTheCardAndTheTiers) {
    Open();
    ASSERT_EQ(Hub->BattleList.Count(), 1);
    Boards.Answer({.Position = 9, .Score = 1200});

    EXPECT_EQ(Hub->BattleList[0]->RewardTier.Value(), 2);
    std::vector<std::pair<std::string, bool>> tiers;
    for (const auto& tier : Hub->RewardTierList.ToVector())
        tiers.emplace_back(tier->TierInfo.Value(), tier->IsPlayerTier.Value());
    EXPECT_EQ(tiers,
              (decltype(tiers){{"1 to 1", false}, {"2 to 10", true}, {"11 to 100", false}, {"101 to ---", false}}));
    EXPECT_EQ(Hub->RewardTierList[1]->RewardTierScore.Value(), 1200);
}

TEST_F(BattleHub, TellsOfTheTwoPagesThatFailedAndStillShowsTheTiers) {
    Open();
    for (const auto& [success, fail] : Boards.Waiting) {
        if (fail)
            fail("offline");
    }
    StepFrames();
    EXPECT_EQ(Screens.Dialogs.size(), 2);
    EXPECT_EQ(Hub->LeaderboardList.Count(), 0);
    // The tiers follow from the static data, so all four are there although no request succeeded.
    EXPECT_EQ(Hub->RewardTierList.Count(), 4);
}

TEST_F(BattleHub, AnAnswerAfterItHasGoneLeavesNothingForTheNextVisit) {
    Open();
    // No frame passes between this answer and Dispose, so whatever it left pending meets a hub
    // that has gone. The request stays in the list, so Answer calls it a second time.
    Boards.Waiting.front().first({{.Score = 1200}});
    Hub->Dispose();
    Boards.Answer({.Score = 1200});
    EXPECT_FALSE(AppModel::ReadUser().BattleOfTheBands().GetCachedPlayerScoreInfo(1));
}

// A battle whose end equals the current second already counts as over, so there is no card and no
// leaderboard is asked for.
TEST_F(BattleHub, HasNothingToPlayFromTheLastSecondOn) {
    Open(0);
    EXPECT_EQ(Hub->BattleList.Count(), 0);
    EXPECT_FALSE(Hub->CanPlay.Value());
    EXPECT_TRUE(Boards.Waiting.empty());
}

} // namespace
} // namespace backline
