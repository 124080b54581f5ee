/*
 * Holds the game's function calls to one rule: what the player sees after a command should match
 * what a fresh login brings, and where it may differ for a while a test pins that down.
 * `Possessions` flattens the game's state into a map, tests compare it around a command, and
 * `Start` reloads it. Trouble comes from a second client on the same account, a stopped server,
 * scripted answers, or a relay that loses a set number of them. When answers are lost the server
 * may have acted, so the game retries, then asks, and an intent is charged once.
 */
#include "backend/account/GetServerTimeCmd.h"
#include "backend/collection/CollectionCmds.h"
#include "backend/collection/DebugHelper.h"
#include "backend/concerts/ResultCmds.h"
#include "backend/concerts/StartCmds.h"
#include "backend/rewards/ChestCmds.h"
#include "backend/rewards/RewardsProcessor.h"
#include "core/localization/ILocalizer.h"
#include "model/contracts/ILocalSettings.h"
#include "model/user/BattleOfTheBands.h"
#include "model/user/Collectables.h"
#include "model/user/Inventory.h"
#include "model/user/SagaMap.h"
#include "platform/base/ServiceContainer.h"
#include "support/LossyRelay.h"
#include "support/OnlineGame.h"
#include "support/ScriptedBackend.h"
#include "support/WireClient.h"

namespace backline {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int FiveStars = 999'999;

class Functions : public OnlineGame {
protected:
    /// What the game believes that the player has.
    static std::map<std::string, int> Possessions() {
        const auto user = AppModel::ReadUser();
        const InventoryReadWrapper& inventory = user.Inventory();
        std::map<std::string, int> held{{"gems", inventory.Currency().Gems},
                                        {"coins", inventory.Currency().Unity},
                                        {"energy", inventory.CurrentEnergyAmount()},
                                        {"library", inventory.SongLibraryLevel()},
                                        {"chest time", static_cast<int>(inventory.LastDailyChestOpenedTime())}};
        for (const auto& performer : inventory.Performers())
            held[fmt::format("xp of {}", performer->Id())] += performer->Xp();
        for (const auto& song : inventory.Songs())
            held["song " + song->ItemInstanceId()] += song->Id();
        for (const auto& [name, count] : inventory.PerformerShardAmounts())
            held[name] = count;
        for (const auto& ticket : inventory.GachaTickets())
            held[ticket.Id] = ticket.Amount;
        for (const auto& collectable : user.Collectables().Collectables()) {
            held[fmt::format("pieces of {}", collectable.Id)] = collectable.Quantity;
            held[fmt::format("unlocked {}", collectable.Id)] = collectable.IsUnlocked;
        }
        for (const auto& [id, progress] : user.SagaMap().PerformancesProgress)
            held[fmt::format("stars of {}", id)] = progress.StarCount;
        for (const auto& [id, score] : user.SagaMap().HighScore)
            held[fmt::format("best of {}", id)] = score;
        for (const auto& [id, progress] : user.BattleOfTheBands().BattleProgress)
            held[fmt::format("battle {}", id)] = progress.Score;
        // Zeros are dropped so that a used-up item equals one that was never there. A test that
        // expects zero must therefore read with `[]`, since `at` throws for the missing name.
        std::erase_if(held, [](const auto& entry) { return entry.second == 0; });
        return held;
    }

    /// The command must succeed, change something, and leave the game with what a fresh login gives it.
    template <class Cmd, class... Args>
    void ExpectInStep(Args&&... arguments) {
        SCOPED_TRACE(typeid(Cmd).name());
        const auto before = Possessions();
        EXPECT_EQ(ReportsOf<Cmd>(std::forward<Args>(arguments)...), Succeeded);
        // `after` is read once pending work is done but before `Start`; read later, it would be
        // the server's state compared with itself.
        Settle();
        const auto after = Possessions();
        EXPECT_NE(after, before);
        Start();
        EXPECT_EQ(Possessions(), after);
    }

    /// The same account on another device, which changes it behind the game's back.
    static WireClient OtherDevice() {
        return {BackendConnection::Current().Url, BackendConnection::Current().SessionTicket};
    }

    static std::vector<std::string> FirstSong() {
        // The id of the owned copy, not of the song. It is looked up at each call, so after a sale
        // it names another copy; `at` throws when none is left.
        return {AppModel::ReadUser().Inventory().Songs().at(0)->ItemInstanceId()};
    }

    static std::string TextOf(FunctionCode code) {
        return Resolve<ILocalizer>().Get(fmt::format("PU_ServerError_{}", static_cast<int>(code)));
    }
};

// One account goes through the whole series, so a step starts from what the earlier ones left, and
// each must visibly change something. The last line allows no error in the log.
TEST_F(Functions, EachLeavesTheGameWithWhatAFreshLoginGives) {
    ExpectInStep<StartPerformanceCmd>(3);
    ExpectInStep<StartBattleOfTheBandsPerformanceCmd>(1);
    ExpectInStep<StartBattleOfTheBandsPerformanceCmd>(1);
    ExpectInStep<SubmitBattleOfTheBandsResultCmd>(1, 4321);
    ExpectInStep<ResumePerformanceCmd>(1);
    // Moves the clock on, so that the energy worked out from stored times must agree as well.
    Clock::Skip(150s);
    for (int concert = 1; concert <= 7; ++concert)
        ExpectInStep<SubmitPerformanceResultCmd>(concert, FiveStars);
    ExpectInStep<OpenDailyChestCmd>();
    ExpectInStep<OpenGachasCmd>(1, 1, "ticket_open_mic", 0);
    ExpectInStep<OpenGachasCmd>(2, 1, "ticket_open_mic", 0);
    ExpectInStep<UsePerformerShardsCmd>(9, std::map<int, int>{{1, 4}});
    ExpectInStep<SellSongCmd>(FirstSong());
    ExpectInStep<UpgradeSongLibraryCmd>();
    for (int piece = 0; piece < 4; ++piece)
        ExpectInStep<AddStarCollectablePieceCmd>(1);
    ExpectInStep<UnlockCollectableCmd>(1);
    EXPECT_THAT(Logs.Errors, testing::IsEmpty());
}

TEST_F(Functions, AnEnergyRewardKeepsThePointThatIsUnderWay) {
    for (int i = 0; i < 5; ++i)
        ReportsOf<StartPerformanceCmd>(3);
    Clock::Skip(200s);
    ReportsOf<OpenDailyChestCmd>();
    const StoredEnergy energy = AppModel::ReadUser().Inventory().Energy();
    // 5 left by the starts, 1 regained in the 200 seconds and 10 from the chest. The whole stored
    // value is compared after the reload, so the time already counted towards the next point must
    // survive too.
    EXPECT_EQ(energy.Amount, 5 + 1 + 10);
    Start();
    EXPECT_EQ(AppModel::ReadUser().Inventory().Energy(), energy);
}

TEST_F(Functions, AFreeConcertAndAScoreWithoutAStarMakeNoCall) {
    // With no server, success proves that no call was needed: concert 145 is free and a score of 1
    // earns no star.
    StopServer();
    const auto before = Possessions();
    EXPECT_EQ(ReportsOf<StartPerformanceCmd>(145), Succeeded);
    EXPECT_EQ(ReportsOf<ResumePerformanceCmd>(145), Succeeded);

    const auto submit = MakeCmd<SubmitPerformanceResultCmd>(7, 1);
    EXPECT_EQ(Reports(submit).WhenFinished(), Succeeded);
    EXPECT_TRUE(submit->Result);
    EXPECT_EQ(Possessions(), before);
    EXPECT_EQ(Screens.Queued.size(), 1u);
}

TEST_F(Functions, ARefusalBringsTheEnergyAndTheChestUpToDate) {
    // The game does not hear of this: it still believes in a closed chest and energy to spend, so
    // both commands below go out and are refused.
    OtherDevice().Function("OpenDailyChest");
    for (int i = 0; i < 8; ++i)
        OtherDevice().Function("StartPerformance", R"({"id":3})");

    EXPECT_EQ(ReportsOf<StartPerformanceCmd>(1), FailedWith("1016"));
    EXPECT_EQ(ReportsOf<OpenDailyChestCmd>(), FailedWith("1102"));
    Settle();
    EXPECT_EQ(AppModel::ReadUser().Inventory().CurrentEnergyAmount(), 0);
    // More than 86,000 of the day's 86,400 seconds remain, so the game has taken over the other
    // device's opening. The energy refusal, 1016, shows no text; 1102 does.
    EXPECT_GT(AppModel::ReadUser().Inventory().GetDailyChestRemainingTimeInSeconds(), 86'000);
    EXPECT_THAT(Screens.Errors, ElementsAre(TextOf(FunctionCode::NotNow)));
}

TEST_F(Functions, ARefusedSaleIsUndoneButARefusedPieceStaysUntilTheNextLoad) {
    const auto before = Possessions();
    // Fails one call with code 1000. The sale is undone, so `FirstSong` still names the same copy,
    // which the other device then sells.
    DebugHelper::Current().ShouldThrowError = true;
    EXPECT_EQ(ReportsOf<SellSongCmd>(FirstSong()), "error(Code: 1000) finishing");
    OtherDevice().Function("SellSong", ToJson(SellSongInput{FirstSong()}));
    EXPECT_EQ(ReportsOf<SellSongCmd>(FirstSong()), FailedWith("1100"));
    EXPECT_EQ(ReportsOf<OpenGachasCmd>(1, 1, "ticket_open_mic", 0), FailedWith("1101"));
    // The song is gone on the server but still shown here: a refused sale puts back the edit
    // without fetching the inventory.
    EXPECT_EQ(Possessions(), before);
    EXPECT_THAT(Screens.Errors, ElementsAre(TextOf(FunctionCode::Failed), TextOf(FunctionCode::InvalidInput),
                                            TextOf(FunctionCode::CannotPay)));

    EXPECT_EQ(ReportsOf<AddStarCollectablePieceCmd>(1), FailedWith("1102"));
    EXPECT_EQ(Possessions()["pieces of 1"], 1);
    Start();
    EXPECT_EQ(Possessions()["pieces of 1"], 0);
}

TEST_F(Functions, APaymentThatTheServerRefusesIsShownAndChangesNothingThere) {
    ASSERT_EQ(ReportsOf<StartBattleOfTheBandsPerformanceCmd>(1), Succeeded);
    // Another device spends the gems that this one still sees.
    while (OtherDevice().Function("ResumePerformance", R"({"id":1})").Code == 200) {
    }
    // Takes the server's own record as text, since the game's view differs from it for most of
    // this test.
    const auto server = [] {
        const WireClient other = OtherDevice();
        return ToJson(other.Call(PlayFabClientAPI::GetUserInventory)) +
               ToJson(other.Call(PlayFabClientAPI::GetUserReadOnlyData));
    };
    const std::string before = server();
    const int gems = Possessions()["gems"];

    EXPECT_EQ(ReportsOf<ResumePerformanceCmd>(1), FailedWith("1101"));
    // Its gems stay spent here until the next load.
    EXPECT_EQ(Possessions()["gems"], gems - 5);
    EXPECT_EQ(ReportsOf<UpgradeSongLibraryCmd>(), FailedWith("1101"));
    EXPECT_EQ(ReportsOf<SubmitBattleOfTheBandsResultCmd>(99, 10), FailedWith("1100"));
    // This refusal brings the balances up to date.
    EXPECT_EQ(ReportsOf<StartBattleOfTheBandsPerformanceCmd>(1), FailedWith("1016"));
    Settle();
    EXPECT_EQ(server(), before);
    EXPECT_EQ(Possessions()["gems"], 0);
    EXPECT_THAT(Screens.Errors, ElementsAre(TextOf(FunctionCode::CannotPay), TextOf(FunctionCode::InvalidInput)));
}

TEST_F(Functions, AnEditShowsAtOnceAndALostCallUndoesItExactly) {
    ReportsOf<SubmitPerformanceResultCmd>(1, FiveStars);
    StopServer();
    const auto before = Possessions();

    for (const CmdPtr& command : std::initializer_list<CmdPtr>{
             MakeCmd<SellSongCmd>(FirstSong()), MakeCmd<UsePerformerShardsCmd>(1, std::map<int, int>{{1, 3}}),
             MakeCmd<UnlockCollectableCmd>(1), MakeCmd<AddStarCollectablePieceCmd>(1)}) {
        // Making the report starts the command, and the edit must show before any answer. Each is
        // undone before the next begins, so one `before` serves all four.
        const Reports reports(command);
        EXPECT_NE(Possessions(), before);
        EXPECT_THAT(reports.WhenFinished(), HasSubstr("error("));
        EXPECT_EQ(Possessions(), before);
    }
    // The unlock's breadcrumb lives in the local settings, outside `Possessions`, so its undoing
    // is checked apart.
    EXPECT_FALSE(Resolve<ILocalSettings>().GetCollectableBreadcrumb(1));
}

TEST_F(Functions, ACallWhoseAnswersAreLostLeavesTheGameWithWhatTheServerHolds) {
    LossyRelay relay;
    for (const CmdPtr& command :
         std::initializer_list<CmdPtr>{MakeCmd<OpenDailyChestCmd>(), MakeCmd<OpenGachasCmd>(1, 1, "ticket_open_mic", 0),
                                       MakeCmd<SellSongCmd>(FirstSong()), MakeCmd<UpgradeSongLibraryCmd>()}) {
        const auto before = Possessions();
        // The server carries out the call once, and no answer arrives: not to it, its retry, or the asks after them.
        relay.Lose(PlayFabCloudScriptAPI::ExecuteFunction.Path, 2 + FunctionCmdBase::LostAnswerDelays.size());
        EXPECT_THAT(Reports(command).WhenFinished(), HasSubstr("error("));
        // Read straight after the failure: the game has to have fetched the result by then.
        // `Start` then shows that the server did act and that the two agree.
        const auto shown = Possessions();
        Start();
        EXPECT_NE(Possessions(), before);
        EXPECT_EQ(shown, Possessions());
    }
}

TEST_F(Functions, AFailureWhoseInventoryIsLostTooCatchesUpOnceTheServerAnswersAgain) {
    LossyRelay relay;
    const auto before = Possessions();
    // As a server that stalls: the chest opens there, and neither its answers nor the inventories fetched after them
    // come back for a while.
    relay.Lose(PlayFabCloudScriptAPI::ExecuteFunction.Path, 2 + FunctionCmdBase::LostAnswerDelays.size());
    relay.Lose(PlayFabClientAPI::GetUserInventory.Path, 3);
    EXPECT_THAT(ReportsOf<OpenDailyChestCmd>(), HasSubstr("error("));
    EXPECT_THAT(Screens.Errors, ElementsAre(HasSubstr("0: ")));

    // Nothing is tapped and no login happens here: the game must fetch again by itself until it
    // sees the chest opened. The error list stays at one entry.
    EXPECT_TRUE(StepUntil([&] { return Possessions() != before; }));
    const auto shown = Possessions();
    Start();
    EXPECT_EQ(shown, Possessions());
    EXPECT_THAT(Screens.Errors, ElementsAre(HasSubstr("0: ")));
}

// Three taps, one intent. The first is carried out but its answers are lost, the second never
// reaches the server, the third succeeds. Five gems go in all, not ten: a tap that could not
// arrive must not settle the first.
TEST_F(Functions, ATapThatCannotReachTheServerLeavesTheLostIntentUnsettled) {
    ReportsOf<StartPerformanceCmd>(1);
    const int gems = Possessions().at("gems");
    {
        LossyRelay relay;
        relay.Lose(PlayFabCloudScriptAPI::ExecuteFunction.Path, 2 + FunctionCmdBase::LostAnswerDelays.size());
        EXPECT_THAT(ReportsOf<ResumePerformanceCmd>(1), HasSubstr("error("));
    }
    StopServer();
    EXPECT_THAT(ReportsOf<ResumePerformanceCmd>(1), HasSubstr("error("));
    StartServer();
    EXPECT_EQ(ReportsOf<ResumePerformanceCmd>(1), Succeeded);
    Start();
    EXPECT_EQ(Possessions().at("gems"), gems - 5);
}

TEST_F(Functions, TheEditsOfCallsWaitingTheirTurnOutliveTheInventoryThatALostCallFetches) {
    ReportsOf<SubmitPerformanceResultCmd>(1, FiveStars);
    LossyRelay relay;
    relay.Lose(PlayFabCloudScriptAPI::ExecuteFunction.Path, 2 + FunctionCmdBase::LostAnswerDelays.size());
    // Started first, so the others queue behind it. `before` is read after this start, so the
    // difference to `edited` is due to the three waiting commands alone.
    const Reports lost(MakeCmd<OpenDailyChestCmd>());
    const auto before = Possessions();
    const Reports waiting[] = {Reports(MakeCmd<SellSongCmd>(FirstSong())),
                               Reports(MakeCmd<UsePerformerShardsCmd>(1, std::map<int, int>{{1, 3}})),
                               Reports(MakeCmd<AddStarCollectablePieceCmd>(1))};
    const auto edited = Possessions();
    EXPECT_NE(edited, before);

    // The chest was opened on the server, and the inventory that comes with its failure shows it.
    EXPECT_THAT(lost.WhenFinished(), HasSubstr("error("));
    // The fetched inventory does not yet hold the three waiting edits. If it simply replaced the
    // game's state, `shown` could lack them although the calls succeed.
    for (const Reports& reports : waiting)
        EXPECT_EQ(reports.WhenFinished(), Succeeded);
    const auto shown = Possessions();
    Start();
    EXPECT_EQ(Possessions(), shown);
}

TEST_F(Functions, TheServersTimeIsReadAfreshByEachAttempt) {
    LossyRelay relay;
    relay.Lose(PlayFabCloudScriptAPI::ExecuteFunction.Path, 1);
    EXPECT_EQ(ReportsOf<GetServerTimeCmd>(), Succeeded);
    // The server and the game keep the one clock here, and the server tells whole seconds: an answer of the first
    // attempt would be a second more behind.
    const double behind = TotalSeconds(Clock::UtcNow() - AppModel::ServerTime());
    EXPECT_GE(behind, 0);
    EXPECT_LT(behind, 1);
    // Nothing was changed that could be asked for.
    relay.Lose(PlayFabCloudScriptAPI::ExecuteFunction.Path, 2);
    // Two lost answers, the call's and its retry's, are enough to fail here; a call that changes
    // something goes on to ask, once for each entry of `LostAnswerDelays`.
    EXPECT_THAT(ReportsOf<GetServerTimeCmd>(), HasSubstr("error("));
}

TEST_F(Functions, ACallThatCannotReachTheServerIsTriedTwiceAndSaysSoAtOnce) {
    StopServer();
    EXPECT_THAT(ReportsOf<UpgradeSongLibraryCmd>(), HasSubstr("error("));
    // Two log lines, the call and its retry: no ask follows, as nothing can have been carried out.
    const auto calls = std::ranges::count_if(Logs.Lines, [](const std::string& line) {
        return line.find("Calling UpgradeSongLibrary") != std::string::npos;
    });
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(Screens.Errors, ElementsAre(HasSubstr("0: ")));
}

TEST_F(Functions, ACallWhoseAnswersAreLostAsksForThemAndEachIntentIsChargedOnce) {
    LossyRelay relay;
    ReportsOf<StartPerformanceCmd>(1);
    const int gems = Possessions().at("gems");
    struct Tap {
        std::string Name;
        std::function<CmdPtr()> Make;
        /// The server carries out the call once whichever of its attempts reach it, and these answers are lost.
        int LostAnswers;
    };
    const Tap taps[] = {
        {"library upgrade: the call, its retry and the first ask", [] { return MakeCmd<UpgradeSongLibraryCmd>(); }, 3},
        {"resume: the same", [] { return MakeCmd<ResumePerformanceCmd>(1); }, 3},
        {"resume tapped again, another intent", [] { return MakeCmd<ResumePerformanceCmd>(1); }, 1},
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.Name);
        const auto before = Possessions();
        // With three lost, the second ask brings the answer; with one lost, the retry does.
        relay.Lose(PlayFabCloudScriptAPI::ExecuteFunction.Path, tap.LostAnswers);
        EXPECT_EQ(Reports(tap.Make()).WhenFinished(), Succeeded);
        const auto shown = Possessions();
        EXPECT_LT(shown.at("gems"), before.at("gems"));
        Start();
        EXPECT_EQ(Possessions(), shown);
    }
    EXPECT_EQ(Possessions().at("library"), 2);
    // 20 for the upgrade and 5 for each resume, although each took more than one request. The
    // second resume costs again because the first had been answered.
    EXPECT_EQ(Possessions().at("gems"), gems - 20 - 5 - 5);
    EXPECT_THAT(Screens.Errors, testing::IsEmpty());
}

TEST_F(Functions, TappingAgainAfterACallWasReportedLostIsTheSameIntentUntilItIsAnswered) {
    LossyRelay relay;
    ReportsOf<StartPerformanceCmd>(1);
    for (const bool inventoryIsLost : {true, false}) {
        SCOPED_TRACE(inventoryIsLost ? "the failure's inventory is lost too" : "the failure fetches the inventory");
        const int gems = Possessions().at("gems");
        relay.Lose(PlayFabCloudScriptAPI::ExecuteFunction.Path, 2 + FunctionCmdBase::LostAnswerDelays.size());
        relay.Lose(PlayFabClientAPI::GetUserInventory.Path, inventoryIsLost ? 1 : 0);
        EXPECT_THAT(ReportsOf<ResumePerformanceCmd>(1), HasSubstr("error("));
        // A resume keeps its gems spent, whatever becomes of its call.
        EXPECT_EQ(Possessions().at("gems"), gems - 5);

        // The same intent, still without an answer: the tap succeeds and costs nothing more.
        EXPECT_EQ(ReportsOf<ResumePerformanceCmd>(1), Succeeded);
        EXPECT_EQ(Possessions().at("gems"), gems - 5);
        Start();
        EXPECT_EQ(Possessions().at("gems"), gems - 5);
    }
    // Answered, that intent is settled: the next tap is another.
    EXPECT_EQ(ReportsOf<ResumePerformanceCmd>(1), Succeeded);
    Start();
    // Two rounds of two taps and one more make five taps, but three charges: 50 becomes 35.
    EXPECT_EQ(Possessions().at("gems"), 50 - 5 - 5 - 5);
}

TEST_F(Functions, AnEditThatCannotBeMadeLeavesNoHalfOfIt) {
    ReportsOf<SubmitPerformanceResultCmd>(1, FiveStars);
    const auto before = Possessions();
    // The sale names an owned song before an unknown one, so an edit made item by item would
    // remove the first and then stop. Nothing of a command that fails may remain, so `before`
    // holds after each.
    for (const CmdPtr& command :
         std::initializer_list<CmdPtr>{MakeCmd<SellSongCmd>(std::vector<std::string>{FirstSong()[0], "unknown"}),
                                       MakeCmd<UsePerformerShardsCmd>(1, std::map<int, int>{{1, 2}, {11, 1}}),
                                       MakeCmd<UsePerformerShardsCmd>(2, std::map<int, int>{{1, 2}})}) {
        EXPECT_THAT(Reports(command).WhenFinished(), testing::MatchesRegex("error.* finishing"));
        EXPECT_EQ(Possessions(), before);
    }
}

TEST_F(Functions, AResumeThatIsRetriedTakesItsGemsOnce) {
    ScriptedBackend backend;
    // The first answer is a bare 502, the second a success. Gems go from 50 to 45, not 40, so the
    // retry does not repeat the edit.
    backend.Script(PlayFabCloudScriptAPI::ExecuteFunction.Path,
                   {{502, ""}, ScriptedBackend::Data(R"({"FunctionResult":{"cd":200}})")});
    EXPECT_EQ(ReportsOf<ResumePerformanceCmd>(1), Succeeded);
    EXPECT_EQ(Possessions()["gems"], 45);
}

TEST_F(Functions, ARewardThatCannotBeAppliedCostsNoneOfTheOthers) {
    // The unknown collectable comes first, so stopping at it would lose the gems: 50 and 7 make
    // 57. The failure is logged with its name.
    RewardsProcessor::SaveRewards({{ItemType::Collectable, "", 1, "collectable_99"}, {ItemType::Gem, "", 7, "GE"}});
    EXPECT_EQ(Possessions()["gems"], 57);
    EXPECT_THAT(Logs.Errors, Contains(HasSubstr("collectable_99")));
}

} // namespace
} // namespace backline
