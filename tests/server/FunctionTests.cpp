/*
 * Calls the server's functions by name as a logged-in player and checks the answers, the refusals
 * and what is stored afterwards. Tests prepare the player with Give, move time with Clock::Skip
 * instead of waiting, and edit Data.Static or the drop tables to make an outcome certain. Steps
 * within a test build on each other, since balances, items and progress carry over. The Battle
 * fixture adds helpers for the tests of the scored event and its leaderboard.
 */
#include "server/ServerFixture.h"

namespace backline::server {
namespace {

using namespace std::chrono_literals;
using enum FunctionCode;
using Function = ServerFixture;

// Reads the clock that Clock::Skip moves, so the result can be compared with times the server
// reports.
std::int64_t Now() {
    return Clock::UtcNow().UnixSeconds();
}

TEST_F(Function, RefusalsChangeNothing) {
    Give({"shard_generic", "shard_generic", "shard_drummer", "collectable_7"});
    const auto inventory = Client.Call(Api::GetUserInventory).Inventory;
    // Turns item ids into the instance ids that a sale names. Each id must be in the inventory
    // read above, as the search result is used unchecked. Naming song_1 twice yields the same
    // instance twice, which is how a double sale is tried.
    const auto sale = [&](std::initializer_list<std::string> itemIds) {
        SellSongInput input;
        for (const auto& id : itemIds)
            input.InstanceIds.push_back(std::ranges::find(inventory, id, &ItemInstance::ItemId)->ItemInstanceId);
        return ToJson(input);
    };

    // Several inputs aim at arithmetic. 4294967297 is 2^32 + 1 and would turn into the valid id 1
    // if cut to 32 bits. The amounts 2 and -1 add up to a harmless-looking 1, and twice 2147483647
    // overflows a 32-bit sum. The sales are built while the table is, before any case runs.
    const std::tuple<FunctionCode, std::string, std::string> cases[] = {
        {InvalidInput, "StartPerformance", R"({"id":999})"},
        {InvalidInput, "StartPerformance", R"({"id":"1"})"},
        {InvalidInput, "StartPerformance", R"({"id":4294967297})"},
        {InvalidInput, "StartPerformance", "{"},
        {InvalidInput, "ResumePerformance", ""},
        {InvalidInput, "SubmitPerformanceResult", R"({"id":1,"score":-1})"},
        {InvalidInput, "StartBattleOfTheBandsPerformance", R"({"id":9})"},
        {InvalidInput, "SubmitBattleOfTheBandsResult", R"({"id":1,"score":-5})"},
        {InvalidInput, "OpenGachas", R"({"GachaId":3,"CategoryId":1})"},
        {InvalidInput, "OpenGachas", R"({"GachaId":100,"CategoryId":1})"},
        {CannotPay, "OpenGachas", R"({"GachaId":1,"CategoryId":1})"},
        {InvalidInput, "SellSong", sale({})},
        {InvalidInput, "SellSong", sale({"song_1", "song_1"})},
        {InvalidInput, "SellSong", sale({"song_1", "performer_1"})},
        {InvalidInput, "UsePerformerShards", R"({"p":2,"s":{"1":1}})"},
        {InvalidInput, "UsePerformerShards", R"({"p":1,"s":{}})"},
        {InvalidInput, "UsePerformerShards", R"({"p":1,"s":{"13":1}})"},
        {InvalidInput, "UsePerformerShards", R"({"p":9,"s":{"1":2,"13":-1}})"},
        {InvalidInput, "UsePerformerShards", R"({"p":9,"s":{"1":2147483647,"13":2147483647}})"},
        {CannotPay, "UsePerformerShards", R"({"p":9,"s":{"1":2,"13":2}})"},
        {NotNow, "UnlockCollectable", R"({"id":6})"},
        {NotNow, "UnlockCollectable", R"({"id":7})"},
        {NotNow, "AddStarCollectablePiece", R"({"m":1})"},
        {InvalidInput, "AddStarCollectablePiece", R"({"m":0})"},
    };
    for (const auto& [code, function, input] : cases)
        ExpectRefusal(code, function, input);
}

TEST_F(Function, EnergyRegeneratesByWholePeriodsAndIsReportedAsStored) {
    const std::int64_t began = Now();
    for (int i = 0; i < 6; ++i)
        Succeed("StartPerformance", IdInput{3});
    // After 359 seconds the energy that has come back is still too little for either kind of
    // start.
    Clock::Skip(359s);
    ExpectRefusal(NotEnoughEnergy, "StartPerformance", R"({"id":1})");
    ExpectRefusal(NotEnoughEnergy, "StartBattleOfTheBandsPerformance", R"({"id":1})");

    Clock::Skip(131s);
    // 490 seconds have now passed, yet the balance still reads 0: regenerated energy is credited
    // only when a start settles it. The stored time then moves to 480, the end of the last whole
    // period, so the 10 seconds left over still count towards the next.
    EXPECT_EQ(Client.Balance("EN"), 0);
    EXPECT_EQ(Succeed<StartOutput>("StartPerformance", IdInput{1}).LastModificationTime, began + 480);
    EXPECT_EQ(Client.Balance("EN"), 1);
    EXPECT_EQ(ReadOnly("LastModificationTimeForEnergy"), std::to_string(began + 480));
}

TEST_F(Function, EachStarGivesItsChestOnce) {
    EarnStars(4, 2);
    EXPECT_EQ(Count("performer_10"), 1);
    EXPECT_EQ(Count("shard_generic"), 3);
    // Repeating or lowering a result gives nothing, and the stored progress keeps the best.
    // Concert 5 with no stars does not even get an entry.
    EXPECT_TRUE(EarnStars(4, 2).empty());
    EXPECT_TRUE(EarnStars(4, 1).empty());
    EXPECT_TRUE(EarnStars(5, 0).empty());
    EXPECT_EQ(ReadOnly("PerformanceProgress"), R"({"4":{"s":2}})");

    // Going from two stars to five opens only the chests of stars three to five, so the shards of
    // the earlier chests stay at 3.
    EarnStars(4, 5);
    EXPECT_EQ(Count("shard_generic"), 3);
    EXPECT_EQ(Count("ticket_open_mic"), 1);
    EXPECT_EQ(Client.Balance("GE"), 55);
}

TEST_F(Function, TheDailyChestOpensOnceADayAndItsRefusalCarriesTheTime) {
    const std::int64_t opened = Succeed<DailyChestOutput>("OpenDailyChest").LastDailyChestOpenedTime;
    // This is one second short of a day; the single second skipped further down completes the
    // 86,400. In between, the refusal must still carry a result with the time of the first
    // opening.
    Clock::Skip(86'399s);
    const ServerResult refusal = Client.Function("OpenDailyChest");
    EXPECT_EQ(refusal.Code, 1102);
    EXPECT_EQ(FromJson<DailyChestOutput>(refusal.Result.value()).LastDailyChestOpenedTime, opened);
    Clock::Skip(1s);
    EXPECT_EQ(Client.Function("OpenDailyChest").Code, 200);
}

TEST_F(Function, DrawsFollowTheStatedOddsAndSwapDuplicates) {
    constexpr int Draws = 4000;
    // One opening now makes all 4000 draws, which gives enough of them to compare with the odds.
    std::ranges::find(Data.Static.GachaSettings, 2, &GachaSetting::Id)->GachaCount = Draws;
    Give(std::vector<std::string>(5, "ticket_open_mic"));

    std::map<CharacterRarity, int> drawn;
    int shardsOfAma = 0;
    for (const RewardedItem& reward : Succeed<RewardsOutput>("OpenGachas", GachaInput{2, 1}).Rewards) {
        ++drawn[Data.Static.PerformersById.at(reward.Id()).Rarity];
        if (reward.Id() == 22)
            shardsOfAma += reward.DuplicationSwapInfo->Amount;
    }
    // About 2400, 360 and 40 are expected. Each tolerance is close to four standard deviations
    // (about 31, 18 and 6), so chance alone rarely fails the test while clearly wrong odds do.
    EXPECT_NEAR(drawn[CharacterRarity::Common], Draws * 0.60, 120);
    EXPECT_NEAR(drawn[CharacterRarity::Rare], Draws * 0.09, 70);
    EXPECT_NEAR(drawn[CharacterRarity::Epic], Draws * 0.01, 25);
    // However often a performer is drawn, it is held once, and the repeats show up as shards.
    EXPECT_EQ(Count("performer_2"), 1);
    EXPECT_EQ(Count("shard_performer_22"), shardsOfAma);
    EXPECT_EQ(Count("ticket_open_mic"), 0);
}

TEST_F(Function, TutorialAndOneTimeDrawsServeOnce) {
    // With a single entry in the table an ordinary draw must give performer 2, so a 12 can only
    // come from the tutorial.
    Data.DropTables["drop_open_mic"] = {{100, {"performer_2"}}};
    std::ranges::find(Data.Static.GachaSettings, 3, &GachaSetting::Id)->IsOneTimePurchase = true;
    Give({"ticket_open_mic", "ticket_open_mic", "ticket_open_mic", "ticket_headliner", "ticket_headliner"});
    const auto draw = [&] { return Succeed<RewardsOutput>("OpenGachas", GachaInput{1, 1}).Rewards.at(0).Id(); };

    Client.Call(Api::UpdateUserData, {{{"FtueProgress", "[7]"}}});
    EXPECT_EQ(draw(), 2);
    // The progress stays at [0] for both draws below, yet only the first gives performer 12. It is
    // the draw already made, not the progress, that ends the tutorial's turn.
    Client.Call(Api::UpdateUserData, {{{"FtueProgress", "[0]"}}});
    EXPECT_EQ(draw(), 12);
    EXPECT_EQ(draw(), 2);

    Succeed("OpenGachas", GachaInput{3, 2});
    // The code is NotNow and not CannotPay: the offer is used up, whatever tickets are left.
    ExpectRefusal(NotNow, "OpenGachas", R"({"GachaId":3,"CategoryId":2})");
}

TEST_F(Function, ADrawOnSaleTakesItsReducedCostAndNoneWhenThatIsZero) {
    auto& draw = *std::ranges::find(Data.Static.GachaSettings, 4, &GachaSetting::Id);
    Give(std::vector<std::string>(3, "ticket_headliner"));
    Succeed("OpenGachas", GachaInput{4, 2});
    EXPECT_EQ(Count("ticket_headliner"), 0);

    // The restart comes after the change so that the draws below run with the new cost. The first
    // is made with no ticket at all, the second with one that must remain.
    draw.ReducedTicketCost = 0;
    Restart();
    Succeed("OpenGachas", GachaInput{4, 2});
    Give({"ticket_headliner"});
    Succeed("OpenGachas", GachaInput{4, 2});
    EXPECT_EQ(Count("ticket_headliner"), 1);
}

TEST_F(Function, PiecesFollowTheStarsAndASpareOneBecomesCoins) {
    EarnStars(1, 5);
    Succeed("AddStarCollectablePiece", StarPieceInput{1});
    ExpectRefusal(NotNow, "AddStarCollectablePiece", R"({"m":1})");

    const int coins = Client.Balance("UN");
    // The pieces received above may or may not include this one, so the count held decides the
    // coins. If none was held, one of the two given is kept and the other pays 100; if one was
    // held, both pay, making 200.
    const int held = Count("collectable_6");
    Give({"collectable_6", "collectable_6"});
    EXPECT_EQ(Count("collectable_6"), 1);
    EXPECT_EQ(Client.Balance("UN"), coins + 100 * (1 + held));
    Succeed("UnlockCollectable", IdInput{6});
    ExpectRefusal(NotNow, "UnlockCollectable", R"({"id":6})");
}

TEST_F(Function, PerformersAndTheLibraryStopAtTheirLastLevel) {
    Give(std::vector<std::string>(12, "shard_performer_1"));
    // Twelve shards are held, so 11 at once is refused for the amount itself, while 10 is
    // acceptable but fails for lack of money. Neither refusal may use up a shard, since 11 more
    // are spent below.
    ExpectRefusal(InvalidInput, "UsePerformerShards", R"({"p":1,"s":{"101":11}})");
    ExpectRefusal(CannotPay, "UsePerformerShards", R"({"p":1,"s":{"101":10}})");
    Succeed("UpgradeSongLibrary");
    ExpectRefusal(CannotPay, "UpgradeSongLibrary");

    // With money no longer the limit, the refusals that end each sequence must come from the last
    // level. The library takes three upgrades in all, one above and two here.
    Give({}, {{"UN", 1000}, {"GE", 1000}});
    Succeed("UsePerformerShards", UseShardsInput{1, {{101, 10}}});
    Succeed("UsePerformerShards", UseShardsInput{1, {{101, 1}}});
    ExpectRefusal(NotNow, "UsePerformerShards", R"({"p":1,"s":{"101":1}})");
    Succeed("UpgradeSongLibrary");
    Succeed("UpgradeSongLibrary");
    ExpectRefusal(NotNow, "UpgradeSongLibrary");
}

TEST_F(Function, CloudScriptRunsTheSameFunctionsWithoutEnvelopes) {
    EXPECT_EQ(Client.Call(Api::ExecuteCloudScript, {"GetServerTime"}).FunctionResult.Text,
              ToJson(ServerTimeOutput{Now()}));
    // Here a refused input comes back as an error of the API call itself, not as a code inside a
    // result.
    EXPECT_EQ(Client.Try(Api::ExecuteCloudScript, {"StartPerformance", {R"({"id":0})"}}),
              PlayFabErrorCode::InvalidParams);
}

// Shares the calls for event 1 and its leaderboard battle_1. Submit fails the test if the score is
// refused, and OwnPosition asks for a window of one entry around the player, so the first entry is
// the player's own. Positions count from zero.
class Battle : public ServerFixture {
protected:
    BattleResultOutput Submit(int score) const {
        return Succeed<BattleResultOutput>("SubmitBattleOfTheBandsResult", ScoreInput{1, score});
    }

    int OwnPosition() const {
        return Client.Call(Api::GetLeaderboardAroundPlayer, {"battle_1", "", 1}).Leaderboard.at(0).Position;
    }
};

TEST_F(Battle, TheFirstEntryCostsEnergyAndRetriesGemsAndTheBestScoreStays) {
    Succeed("StartBattleOfTheBandsPerformance", IdInput{1});
    EXPECT_EQ(ReadOnly("BattleOfTheBandsProgress"), R"({"1":{"s":0}})");
    Submit(5000);
    for (int retry = 0; retry < 5; ++retry)
        Succeed("StartBattleOfTheBandsPerformance", IdInput{1});

    // Another retry through the start function is refused as NotEnoughEnergy although 25 energy
    // remain, while resuming reports CannotPay. What has run out is gems.
    ExpectRefusal(NotEnoughEnergy, "StartBattleOfTheBandsPerformance", R"({"id":1})");
    ExpectRefusal(CannotPay, "ResumePerformance", R"({"id":1})");
    EXPECT_EQ(Client.Balance("EN"), 25);
    EXPECT_EQ(Submit(100).LeaderboardScore, 5000);
}

TEST_F(Battle, TheNextTiersScoreIsTheLeastThatReachesIt) {
    const BattleResultOutput first = Submit(5000);
    EXPECT_EQ(OwnPosition(), 1000);
    EXPECT_EQ(first.NextRewardTier, 700);
    // One point less must still leave the player outside the tier, which shows that the reported
    // score is the exact threshold. Reaching it gives position 699, the last of the first 700 when
    // counting from zero.
    EXPECT_EQ(Submit(first.NextRewardTierScore - 1).NextRewardTier, 700);
    EXPECT_EQ(Submit(first.NextRewardTierScore).NextRewardTier, 250);
    EXPECT_EQ(OwnPosition(), 699);

    // Above the best other score of 10,000 no tier is left to reach, which is reported as 0.
    EXPECT_EQ(Submit(20'000).NextRewardTier, 0);
    const auto top = Client.Call(Api::GetLeaderboard, {"battle_1", 0, 2}).Leaderboard;
    EXPECT_EQ(top.at(0).StatValue, 20'000);
    EXPECT_EQ(top.at(1).StatValue, 10'000);
    // Ten entries are asked for from position 1995 and six come back, 1995 to 2000, so the board
    // ends after 2001 entries.
    EXPECT_EQ(Client.Call(Api::GetLeaderboard, {"battle_1", 1995, 10}).Leaderboard.size(), 6u);
}

TEST_F(Battle, TheFirstLoginAfterTheEventPaysItsTierOnce) {
    Submit(20'000);
    // The event is still running, so this login must not pay yet.
    Client.Login("first-device");
    EXPECT_EQ(Count("ticket_headliner"), 0);

    // A game that is left running plays into the next event, which must not cost or improve the last one's prize.
    Clock::Skip(std::chrono::weeks(1));
    // The answer is 9000 and not the earlier best of 20,000, so each event keeps its own score.
    // The login that follows pays two tickets for the first event.
    EXPECT_EQ(Submit(9000).LeaderboardScore, 9000);
    Client.Login("first-device");
    EXPECT_EQ(Count("ticket_headliner"), 2);
    EXPECT_EQ(ReadOnly("BattlePrizesPaid"), R"(["battle_tier_1"])");

    Clock::Skip(std::chrono::weeks(1));
    // The second login must add nothing: the tickets rise from 2 to 3 once, for the 9000 points.
    // With both events paid, the progress and the list of paid prizes are emptied.
    Client.Login("first-device");
    Client.Login("first-device");
    EXPECT_EQ(Count("ticket_headliner"), 3);
    EXPECT_EQ(ReadOnly("BattleOfTheBandsProgress"), "{}");
    EXPECT_EQ(ReadOnly("BattlePrizesPaid"), "[]");
}

TEST_F(Battle, OneIsRunningOnAnyDateUnderARevisionThatNoCacheHolds) {
    std::set<int> revisions;
    // The skips add up to 0, 5, 405 and 20,405 days. The last lies past 2038, where Unix seconds
    // no longer fit a signed 32-bit number.
    for (const int days : {0, 5, 400, 20'000}) {
        Clock::Skip(std::chrono::days(days));
        const auto manifest = Client.Call(Api::GetTitleData).Data.at("StaticDataManifest");
        const int revision = FromJson<std::map<std::string, int>>(manifest).at(Data.ClientVersion);
        // The insertion fails if the revision was seen on an earlier date. A client that caches
        // documents by revision would then keep an outdated schedule.
        EXPECT_TRUE(revisions.insert(revision).second);

        // The revision found in the manifest names the key of the document, the same two steps a
        // client takes to find its static data.
        const auto key = fmt::format("StaticData_{}", revision);
        const auto document = FromJson<StaticData>(Client.Call(Api::GetTitleData, {{key}}).Data.at(key));
        EXPECT_EQ(std::ranges::count_if(document.BattleOfTheBandsScheduleDataList,
                                        [](const auto& event) { return event.IsCurrent(Clock::UtcNow()); }),
                  1);
    }
}

} // namespace
} // namespace backline::server
