/*
 * Exercises the player's model on top of one small static document. The Model fixture resets
 * AppModel and loads Document, after which tests either build a wrapper of their own or go through
 * the shared user by way of read and write guards. Notifications and leaderboard answers are
 * delivered by frames, so those tests must step before they look. Items come in as raw backend
 * records, and broken ones are expected to be logged and left out while the rest load.
 */
#include "model/band/GenresHelper.h"
#include "model/band/PerformerShardHelpers.h"
#include "model/data/StaticData.h"
#include "model/leaderboards/TestLeaderboardManager.h"
#include "model/loading/StartUpCmds.h"
#include "model/user/AppModel.h"
#include "model/user/SagaMapHelpers.h"
#include "model/user/User.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <future>

namespace backline {
namespace {

using namespace testing;

// The entries refer to each other by id, and the tests rely on the gaps: an unknown key is
// ignored, group 99 belongs to no node, and node 3 has no groups but names the item "tour".
// Changing a number here changes the expected values further down.
constexpr char Document[] = R"({
    "unknown": 1,
    "cmt": [{"ltt": [{"Item1": 100, "Item2": 1.5, "Item3": 0.5}]}],
    "ps": [{"id": 7, "r": 1, "bp": 5.9, "ppl": [10, 20, 30], "pg": 4}],
    "plvl": [{"l": 1, "ct": 100}, {"l": 2, "ct": 300}, {"l": 3}],
    "psh": [{"id": 1, "in": "any", "t": 0, "xp": 30}, {"id": 2, "in": "jazz", "t": 1, "xp": 100, "ta": "Jazz"}],
    "sr": [{"id": 3, "n": "song-3"}],
    "b": [{"l": 1, "r": 40}],
    "tnbl": [{"id": "MaxShardFusionCount", "t": 0, "v": "5"}, {"id": "Flag", "t": 2, "v": "True"}],
    "clct": [{"id": 5}, {"id": 7}],
    "bbsdl": [{"id": 4, "lid": "battle"}],
    "ns": [{"id": 1, "uo": 1, "ps": [10, 11]}, {"id": 2, "uo": 2, "ps": [20], "sur": 3},
           {"id": 3, "uo": 9, "ps": [], "ppid": "tour"}],
    "smpg": [{"Id": 10, "EasyPerformanceId": 100}, {"Id": 11, "HardPerformanceId": 110}, {"Id": 20}, {"Id": 99}],
    "p": [{"id": 100, "sts": [1, 2, 3]}, {"id": 110, "sts": [1, 2], "sid": 3}]
})";

struct Model : Test {
    // Loading the static data also gives the shared user's saga map its three nodes, as a later
    // test checks.
    Model() {
        AppModel::Initialize();
        StaticData::Init(FromJson<StaticData>(Document));
    }

    LogCapture Logs;
};

TEST_F(Model, TheDocumentIsReadWithWhatDerivesFromIt) {
    const StaticData& data = StaticData::Instance();
    EXPECT_THAT(data.CrowdMeterTuning.at(0).LevelTuningThresholds, ElementsAre(CrowdMeterThreshold{100, 1.5f, 0.5f}));
    // The value is text in the document and is converted according to the entry's type, so "5"
    // becomes an integer and "True" a bool. A type that is not known is refused while reading.
    EXPECT_EQ(data.Tunables.at(0).IntegerValue, 5);
    EXPECT_TRUE(data.Tunables.at(1).BoolValue);
    EXPECT_EQ(data.PerformerShardsByName.at("jazz").GenreTarget, SongSubGenre::Jazz);
    EXPECT_EQ(data.SongsById.at(3).NameKey, "song-3");
    // Compares the text after one more round trip, so whatever is derived on reading must neither
    // leak into the JSON nor get lost.
    EXPECT_EQ(ToJson(FromJson<StaticData>(ToJson(data))), ToJson(data));

    EXPECT_THAT([] { FromJson<StaticData>(R"({"tnbl": [{"t": 4}]})"); },
                ThrowsMessage<Exception>(HasSubstr("Invalid TunableType: 4")));
}

TEST_F(Model, ADocumentWithARepeatedKeyChangesNothing) {
    // The repeated id is found before anything is replaced, so performer 7 and the old map both
    // remain.
    EXPECT_THROW(StaticData::Init(FromJson<StaticData>(R"({"ps": [{"id": 1}, {"id": 1}]})")), Exception);
    EXPECT_TRUE(StaticData::Instance().PerformersById.contains(7));
    EXPECT_THAT(AppModel::ReadUser().SagaMap().MapNodes, SizeIs(3));
}

TEST_F(Model, TheLockBelongsToTheOuterGuard) {
    User user;
    // Tries from a real second thread, since the thread that holds the lock may open further
    // guards. The zero timeout makes a held lock throw at once instead of blocking the test.
    const auto otherThreadGetsIn = [&] {
        const auto enter = [&] {
            try {
                const UserReadGuard guard(user, std::chrono::milliseconds(0));
                return true;
            } catch (const Exception&) {
                return false;
            }
        };
        return std::async(std::launch::async, enter).get();
    };
    {
        const UserWriteGuard outer(user);
        { const UserReadGuard inner(user); }
        // Opening a second guard in one thread is allowed but logged. When the inner guard ends it
        // must not release the lock, or the other thread would get in while the writer is still at
        // work.
        EXPECT_THAT(Logs.Lines, Contains(HasSubstr("opened twice within the same thread")));
        EXPECT_FALSE(otherThreadGetsIn());
    }
    EXPECT_TRUE(otherThreadGetsIn());
}

TEST_F(Model, ChangesArriveNextFrameAndSeveralMembersOnceTheyAreQuiet) {
    using enum InventoryMember;
    InventoryWrapper inventory;
    std::string heard;
    Lifetime observers;
    observers += inventory.ObserveProperties(Items).Subscribe([&](Unit) { heard += "items "; });
    observers += inventory.ObserveProperties().Subscribe([&](Unit) { heard += "all "; });
    observers += inventory.ObserveProperties(Items, Songs).Subscribe([&](Unit) { heard += "both "; });
    // Disposed after the change but before the frame that delivers it, so it must hear nothing.
    Subscription leaving = inventory.ObserveProperties(Items).Subscribe([&](Unit) { heard += "gone "; });

    inventory.NotifyAboutChanges(Items);
    leaving.Dispose();
    EXPECT_EQ(heard, "");
    StepFrames();
    // The observer of two members is still silent, as it waits for a quiet spell.
    EXPECT_EQ(heard, "all items ");

    StepSeconds(1);
    inventory.NotifyAboutChanges(Songs);
    // Songs changed a second after Items, and that starts the wait again: 2.9 seconds after the
    // first change nothing has come. It arrives between 1.9 and 2.1 seconds after the last one,
    // once for both changes.
    StepSeconds(1.9);
    EXPECT_EQ(heard, "all items all ");
    StepSeconds(0.2);
    EXPECT_EQ(heard, "all items all both ");
}

TEST_F(Model, OnlyObservingAMemberKeepsAStreamForIt) {
    const detail::ChangeStreams streams;
    // Notifying members that nobody observes creates nothing. Later, with member 1 observed,
    // notifying 2 still adds no stream.
    streams.Notify({1, 2});
    EXPECT_EQ(streams.ObservedCount(), 0u);
    const Subscription observer = streams.Observe({1}).Subscribe([](Unit) {});
    streams.Notify({1, 2});
    EXPECT_EQ(streams.ObservedCount(), 1u);
}

TEST_F(Model, TheInventoryLoadsAroundBrokenItems) {
    InventoryWrapper inventory;
    // Item "a" has no number in its id and "d" has a level that is not a number, so both are left
    // out. The doubled underscore in performer__7 is accepted. Stacks of the same shard or ticket
    // are added up, 2 + 3 and 4 + 1.
    inventory.InitializeInventory({
        {"performer", "a", "performer"},
        {"performer__7", "b", "performer", {}, {{"xp", "120"}}},
        {"song_3", "c", "song"},
        {"song_3", "d", "song", {}, {{"lvl", "high"}}},
        {"any", "e", "performer_shard", 2},
        {"any", "f", "performer_shard", 3},
        {"ticket", "g", "gacha_ticket", 4},
        {"ticket", "h", "gacha_ticket", 1},
    });

    EXPECT_THAT(Logs.Errors, ElementsAre(HasSubstr("`performer` (`a`) is broken"), HasSubstr("(`d`) is broken")));
    EXPECT_EQ(inventory.PerformerById(7)->Xp(), 120);
    // An item without a level counts as level 1.
    EXPECT_EQ(inventory.SongById("c")->Level(), 1);
    // The repeated "c" is paid once and the unknown "d" adds nothing, so the offer is the 40 of
    // one level 1 song.
    EXPECT_EQ(inventory.GetSongSellOffer({"c", "c", "d"}), 40);

    // Taking 6 from 5 throws and leaves the amount as it was, as the next checks show.
    EXPECT_THROW(inventory.AdjustPerformerShardCount("any", -6), Exception);
    EXPECT_THROW(inventory.AdjustGachaTicketCount("ticket", -6), Exception);
    EXPECT_THAT(inventory.PerformerShardAmounts(), ElementsAre(Pair("any", 5)));
    EXPECT_THAT(inventory.GachaTickets(), ElementsAre(GachaTicketCurrency{"ticket", 5}));
}

TEST_F(Model, AChestHoldsItsContainerAndItsBundle) {
    CatalogItem chest{"chest"};
    chest.Container = {.ItemContents = {"A", "B", "A"}, .VirtualCurrencyContents = {{"GE", 5}}};
    chest.Bundle = {.BundledItems = {"C", "B"}, .BundledVirtualCurrencies = {{"UN", 1}, {"GE", 2}}};
    InventoryWrapper inventory;
    // The chest is saved ahead of the items it names, so its contents must be looked up by id
    // later and not while saving.
    inventory.SaveCatalogItems({chest, {"B"}, {"A"}});

    const auto is = [](const char* id) { return Field(&CatalogItem::ItemId, id); };
    // The container's items come first, then the bundle's, in their own order and with repeats.
    // Currencies found in both are added: 5 + 2 = 7.
    EXPECT_THAT(inventory.ChestContentByItemId("chest"), ElementsAre(is("A"), is("B"), is("A"), is("B")));
    EXPECT_THAT(inventory.StackedChestContentByItemId("chest"), ElementsAre(Pair(is("A"), 2), Pair(is("B"), 2)));
    EXPECT_THAT(inventory.ChestCurrencyByItemId("chest"), ElementsAre(Pair("GE", 7), Pair("UN", 1)));
    EXPECT_THAT(inventory.ChestContentByItemId("other"), IsEmpty());
}

TEST_F(Model, OnlyShardsThatFitCountTowardsALevel) {
    InventoryWrapper inventory;
    // With 250 XP the performer is at level 2 and needs 50 more to reach 300. The jazz shard's 100
    // XP does not count for this performer. One "any" shard gives 30, which is too little, and two
    // give 60.
    inventory.AddPerformer({7, 250});
    inventory.AdjustPerformerShardCount("jazz", 1);
    inventory.AdjustPerformerShardCount("any", 1);
    EXPECT_FALSE(PerformerShardHelpers::PerformerHasEnoughShardsForLevelUp(inventory, 7));
    inventory.AdjustPerformerShardCount("any", 1);
    EXPECT_TRUE(PerformerShardHelpers::PerformerHasEnoughShardsForLevelUp(inventory, 7));

    const auto performer = inventory.PerformerById(7);
    // The base 5.9 is cut to 5, and level 2 adds 20. Levels past the end of the list use its last
    // entry, so level 7 gives 5 + 30.
    EXPECT_EQ(performer->TotalPower(), 25);
    EXPECT_EQ(performer->TotalPowerForLevel(7), 35);
    performer->AddXp(50);
    // The pointer leads to the inventory's own performer, so the added XP counts here. At 300 XP
    // it has reached the last level, and no shards are enough.
    EXPECT_FALSE(PerformerShardHelpers::PerformerHasEnoughShardsForLevelUp(inventory, 7));
}

TEST(BandPower, TheCrowdsTasteRoundsHalvesToEven) {
    using enum SongSubGenre;
    const auto performer = [](int power, SongSubGenre genre) {
        return std::make_shared<Performer>(PerformerDescription{.PowerPerLevel = {power}, .Genre = genre});
    };
    // Funk is in both lists, and counts as bad.
    const CrowdInfo crowd{.GoodGenres = {Soul, Funk}, .BadGenres = {Funk}, .Bonus = 0.5f, .Penalty = 0.25f};
    // The change is rounded, not the total: 10 * 0.25 = 2.5 becomes 2, leaving 8. For Soul, 9 *
    // 0.5 = 4.5 becomes 4, giving 13.
    EXPECT_EQ(GenresHelper::TotalBandPower({performer(10, Funk)}, crowd), 8);
    EXPECT_EQ(GenresHelper::TotalBandPower({performer(9, Soul)}, crowd), 13);
    // Each performer is rounded before adding: 8 + 13 + 30, the last being a genre in neither
    // list.
    EXPECT_EQ(GenresHelper::TotalBandPower({performer(10, Funk), performer(9, Soul), performer(30, Trap)}, crowd), 51);
}

TEST_F(Model, StarsAndPurchasesOpenTheMap) {
    using namespace SagaMapHelpers;
    RunCmd<UpdateSagaMapSeenStatusCmd>();
    const auto user = AppModel::WriteUser();
    // Only the first group is open at the start, so the command marks just that one as seen.
    EXPECT_THAT(user.SagaMap().SeenGroupUnlocks, ElementsAre(10));
    // Performance 100 has three star thresholds and 110 has two.
    EXPECT_EQ(GetTotalStarsForNode(user.SagaMap(), 1), 5);

    // A result without stars leaves no record.
    user.SagaMap().SavePerformanceProgress(110, 0);
    EXPECT_THAT(user.SagaMap().PerformancesProgress, IsEmpty());
    user.SagaMap().SavePerformanceProgress(100, 2);
    user.SagaMap().SavePerformanceProgress(100, 1);
    // Stars on 100 open group 11, the next one in the node, but node 2 stays shut until 110 has a
    // star too.
    EXPECT_TRUE(IsGroupUnlockUnseen(user, 11));
    EXPECT_TRUE(IsNodeLocked(user, 2));
    EXPECT_TRUE(IsGroupLocked(user, 20));

    user.SagaMap().SavePerformanceProgress(110, 1);
    EXPECT_TRUE(IsNodeUnlockUnseen(user, 2));
    EXPECT_FALSE(IsNodeUnlockUnseen(user, 1));
    // No node lists group 99, so nothing can open it.
    EXPECT_TRUE(IsGroupLocked(user, 99));
    using enum PerformanceDifficulty;
    // Every difficulty gets a summary, in order. Group 11 has a performance for Hard alone, so
    // Easy and Normal come with id 0 and no stars.
    EXPECT_THAT(GetPerformanceSummariesForGroup(user, 11),
                ElementsAre(PerformanceSummary{0, 0, Easy, 0, true}, PerformanceSummary{0, 0, Normal, 0, true},
                            PerformanceSummary{1, 2, Hard, 110, false}));

    // Stars do not open this node. Owning the item it names does.
    EXPECT_TRUE(IsNodeLocked(user, 3));
    user.Inventory().AddItemsToInventory({{"tour", "t", "store"}});
    EXPECT_FALSE(IsNodeLocked(user, 3));
}

TEST_F(Model, CollectablesComeFromTheLoginThenFromTheDocument) {
    CollectablesWrapper collectables;
    // Item 7 is unlocked despite the space before "true", while "yes" does not count as true and 9
    // stays locked. Item 8 has a class written with a capital letter and is passed over without an
    // error.
    collectables.HandleLogin({
        {"collectable", "a", "collectable"},
        {"collectable_7", "b", "collectable", 3, {{"IsUnlocked", " true"}}},
        {"word_3", "z", ""},
        {"collectable_x", "e", "collectable"},
        {"collectable_9", "c", "collectable", {}, {{"IsUnlocked", "yes"}}},
        {"collectable_8", "d", "Collectable"},
    });
    collectables.HandleStaticDataLoad(StaticData::Instance());

    // The login's items keep their order and quantities. The document then adds 5, which was
    // missing, but does not repeat or reset 7.
    EXPECT_THAT(collectables.Collectables(), ElementsAre(Collectable{7, 3, true}, Collectable{9}, Collectable{5}));
    EXPECT_THAT(Logs.Errors, ElementsAre(HasSubstr("Item with id `collectable` (`a`) is broken: "),
                                         HasSubstr("Item with id `word_3` (`z`) is broken: "),
                                         HasSubstr("Item with id `collectable_x` (`e`) is broken: ")));
    EXPECT_THROW(collectables.IncrementQuantity(8), Exception);
}

TEST_F(Model, OffersSurviveUnreadableCustomData) {
    User user;
    // Custom data is JSON inside a string. "[1]" is valid JSON but no object, so offer "b" is kept
    // with default values and a log line names it.
    user.Billing.SaveStoreFront({{"a", {}, {R"({"type":"special","discount":30})"}}, {"b", {}, {"[1]"}}});
    const auto& offers = user.Billing.GetStoreFront();
    EXPECT_EQ(offers.at(0).CustomData.DealType(), StoreItemType::SpecialDeal);
    EXPECT_EQ(offers.at(0).CustomData.Discount, 30);
    EXPECT_EQ(offers.at(1).CustomData.DealType(), StoreItemType::MiniDeal);
    EXPECT_THAT(Logs.Lines, Contains(HasSubstr("Cannot get custom data from b")));
}

TEST(Tutorials, AreArmedByWhatCameBeforeOrByForce) {
    using enum TutorialName;
    TutorialWrapper tutorials;
    tutorials.InitFtueProgress({Flashback});
    EXPECT_FALSE(tutorials.IsArmed(Flashback));
    // Having completed Flashback arms the tutorial right after it and no later one.
    EXPECT_TRUE(tutorials.IsArmed(FirstConcert));
    EXPECT_FALSE(tutorials.IsArmed(SecondConcert));

    // Forcing arms a tutorial even though it is complete. Completing it again uses the force up
    // and does not list it twice.
    tutorials.ForcePlayTutorial(Flashback);
    EXPECT_TRUE(tutorials.IsArmed(Flashback));
    tutorials.MarkTutorialAsComplete(Flashback);
    EXPECT_FALSE(tutorials.IsArmed(Flashback));
    EXPECT_THAT(tutorials.GetCompletedTutorials(), ElementsAre(Flashback));

    tutorials.ForcePlayTutorial(Gacha);
    // Switching tutorials off outweighs a forced one.
    tutorials.IsEnabled = false;
    EXPECT_FALSE(tutorials.IsArmed(Gacha));
}

TEST_F(Model, TheGeneratedLeaderboardFollowsThePlayersScore) {
    TestLeaderboardManager boards;
    std::vector<LeaderboardEntry> page;
    const auto keep = [&](const std::vector<LeaderboardEntry>& entries) { page = entries; };
    const auto rowsAfterScoring = [&](int score) {
        // Battle 4 is the one whose leaderboard id in Document is "battle". The write guard is a
        // temporary and is gone before the leaderboard is asked.
        AppModel::WriteUser().BattleOfTheBands().SaveBattleProgress(4, score);
        boards.GetLeaderboardAroundPlayer("battle", 10, "me", keep, {});
        StepFrames();
        return page;
    };
    AppModel::WriteUser().Account().UserId = "me";

    boards.GetLeaderboardAroundPlayer("battle", 10, "me", keep, {});
    EXPECT_THAT(page, IsEmpty()) << "the answer comes on the next frame";
    StepFrames();
    // Before any score is saved the board holds the player alone.
    EXPECT_THAT(page, ElementsAre(LeaderboardEntry{"Player_me", 0, 0, "me"}));
    // Positions start at 0, so 2000 is the last of 2001 rows. The page is not cut short at the end
    // of the board but shifted up, which puts the player in its last row, 9.
    EXPECT_EQ(rowsAfterScoring(0).at(9), (LeaderboardEntry{"Player_me", 2000, 0, "me"}));
    // In the middle of the board the player sits at index 5 of the ten rows.
    EXPECT_EQ(rowsAfterScoring(5000).at(5).PlayerId, "me");
    EXPECT_EQ(rowsAfterScoring(10'001).at(0), (LeaderboardEntry{"Player_me", 0, 10'001, "me"}));

    boards.GetLeaderboardFromPosition("battle", 1996, 10, keep, {});
    StepFrames();
    // Positions 1996 to 2000 are all that is left, so the page is shorter than asked for. Starting
    // beyond the end is an error instead of an empty page.
    EXPECT_THAT(page, SizeIs(5));
    std::string failure;
    boards.GetLeaderboardFromPosition("battle", 2002, 10, keep, [&](const std::string& message) { failure = message; });
    StepFrames();
    EXPECT_THAT(failure, Not(IsEmpty()));
}

} // namespace
} // namespace backline
