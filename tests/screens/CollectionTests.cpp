/*
 * Tests the view models behind the collection screens: fusion previews, performer details, upgrade
 * sequences, genre cards, song slots and the marks for news. Most tests have no view and call what
 * a view would call, such as Enable, Clicked or AnimationDone. Where a view model queues its work,
 * UserThread::UpdateViewModelActions has to run before the result is read. One test does build a
 * small view, to check that timelines and sequences wait for each other.
 */
#include "model/contracts/ILocalSettings.h"
#include "model/user/Inventory.h"
#include "platform/scene/Prefab.h"
#include "screens/collectables/CollectableViewModels.h"
#include "screens/performers/PerformerDetailsViewModel.h"
#include "screens/performers/UpgradeSequences.h"
#include "screens/songs/SongCards.h"
#include "support/OnlineGame.h"
#include "ui/viewmodels/UserThread.h"
#include "ui/views/ViewBase.h"

namespace backline {
namespace {

using testing::ElementsAre;
using Collections = OnlineGame;

// A common performer leaves the levels at 50, 110, 190 … 890 and 1090, and gains 12 power with each.
constexpr int Singer = 22;

TEST_F(Collections, AFusionPreviewShowsTheLevelThatItEndsIn) {
    struct Case {
        int Xp;
        int Gain;
        FusionPreview Expected;
    };
    // 10 + 15 stays in level 1, which spans 50, so the bar goes from 10/50 to 25/50. 65 + 65 makes
    // 130, which is 20 into level 3 with its span of 80. A bar that changes level starts at 0, and
    // a total of exactly 50 is already level 2 with nothing in it. From 1090 on it is level 10,
    // with 100 + 9 * 12 = 208 power and a full bar, however much is added.
    const Case cases[] = {
        {10, 15, {1, 100, 25, 50, 0.2f, 0.5f}},  {10, 40, {2, 112, 0, 60, 0, 0}},
        {65, 15, {2, 112, 30, 60, 0.25f, 0.5f}}, {65, 65, {3, 124, 20, 80, 0, 0.25f}},
        {1080, 500, {10, 208, 200, 200, 1, 0}},  {1090, 0, {10, 208, 200, 200, 1, 0}},
    };
    const auto figures = [](const FusionPreview& p) {
        return std::tuple(p.Level, p.Power, p.XpInLevel, p.LevelSpan, p.FillBefore, p.FillAfter);
    };
    for (const auto& [xp, gain, expected] : cases)
        EXPECT_EQ(figures(FusionPreview::Of(Performer(Singer, xp), gain)), figures(expected)) << xp << " + " << gain;
}

TEST_F(Collections, ComingBackToTheDetailsDropsTheShardsOfWhoeverWasBrowsedTo) {
    AppModel::WriteUser().Inventory().AdjustPerformerShardCount("shard_guitarist", 2);
    const auto details = MakeViewModel<PerformerDetailsViewModel>();
    // Set before Enable, which opens the details on this performer. Next only browses away from
    // it, so enabling again must lead back here.
    details->CurrentState.Id = Singer;
    details->Enable();
    details->Next();
    UserThread::UpdateViewModelActions();
    ASSERT_EQ(details->Shards.Count(), 2);
    // Selects a shard of the other performer, so that a selection is there to be dropped as well
    // as the list.
    details->Shards[0]->OnClick();

    details->Disable();
    details->Enable();
    UserThread::UpdateViewModelActions();
    EXPECT_EQ(details->Performer.Value()->Id(), Singer);
    EXPECT_EQ(details->Shards.Count(), 0);
    EXPECT_EQ(details->SelectedShardCount.Value(), 0);
}

TEST_F(Collections, AnUpgradeSequencePlaysItsElementsInTurnUntilItIsSkipped) {
    const auto sequence = MakeViewModel<PerformerStatsUpgradeSequenceViewModel>();
    // With 50 points the performer has just reached level 2, so coming from level 1 the power goes
    // from 100 to 112. Without any elements there is nothing to start, and the returned function
    // is empty.
    const Performer upgraded(Singer, 50);
    EXPECT_FALSE(sequence->SetStatSequence(upgraded, 1));
    EXPECT_EQ(sequence->OriginalTotalPower.Value(), 100);
    EXPECT_EQ(sequence->TotalPower.Value(), 112);

    // Each element's callback asks for the next one, so finishing one is what starts its
    // successor.
    const std::vector<StatUpgradeData> stats(3, {.AnimationCompleteCallback = [&] { sequence->PlayNextSequence(); }});
    const auto start = sequence->SetStatSequence(upgraded, 1, stats);
    std::vector<std::string> fired;
    // Declared after the list that the listeners write to, so that they are unsubscribed before it
    // is destroyed.
    Lifetime listeners;
    const auto record = [&](TriggerProperty& trigger, std::string name) {
        listeners += trigger.ValueChanged.Subscribe([&fired, name] { fired.push_back(name); });
    };
    record(sequence->PlayUpgradeSequence, "run");
    record(sequence->StopTimeline, "stop");
    for (int i = 0; i < 3; ++i) {
        record(sequence->Items[i]->PlayTimeline, fmt::format("play {}", i));
        record(sequence->Items[i]->StopTimeline, fmt::format("stop {}", i));
    }

    // Starting gives "run", the next call "play 0", and the end of element 0 "play 1" through its
    // callback. The skip and the last call add a stop for each element, even for the one that
    // never played, then the timeline's own stop and one more "run", but no "play 2".
    start();
    sequence->PlayNextSequence();
    sequence->Items[0]->AnimationDone();
    sequence->SkipAnimation();
    sequence->PlayNextSequence();
    EXPECT_THAT(fired, ElementsAre("run", "play 0", "play 1", "stop 0", "stop 1", "stop 2", "stop", "run"));
}

TEST_F(Collections, ASequencesTimelineWaitsForItsElements) {
    // Builds a view around a sequence and returns its End object, which is inactive until the
    // timeline reaches its last call. So End tells whether the timeline is still waiting.
    // ShowUpgrades comes at 0.1 seconds and End at 0.2, and each element's own timeline lasts one
    // second.
    const auto present = [](const std::shared_ptr<ViewModelBase>& sequence) -> Object& {
        Object& view = Prefab::Parse(R"xml(
            <Object>
              <ItemView/>
              <ActionInvokerBinding Path="PlayNextSequence"/>
              <PerformerUpgradeTimelineController Directer="." InvokerBinding="."/>
              <TimelinePlayer><Timeline>
                <Call at="0.1" do="PerformerUpgradeTimelineController.ShowUpgrades"/>
                <Call at="0.2" do="End:Object.SetActive(true)"/>
              </Timeline></TimelinePlayer>
              <TimelineTriggerBinding Path="PlayUpgradeSequence"/>
              <Object name="End" active="false"/>
              <Object><ListBinding Path="Items"><ItemTemplate><Object>
                <ActionInvokerBinding Path="AnimationDone"/>
                <TimelinePlayer Stopped="ActionInvokerBinding.Invoke"><Timeline length="1"/></TimelinePlayer>
                <TimelineTriggerBinding Path="PlayTimeline"/>
              </Object></ItemTemplate></ListBinding></Object>
            </Object>)xml")
                           ->Instantiate();
        view.Require<ViewBase>().SetDataContext(sequence);
        // Gives the view time to bind before the caller starts the sequence.
        StepSeconds(0.1);
        return *view.Find("End");
    };
    const Performer upgraded(Singer, 50);
    const auto genres = MakeViewModel<PerformerGenreUpgradeSequenceViewModel>();
    const auto unlocks = MakeViewModel<PerformerGenreUnlockSequenceViewModel>();
    const auto slots = MakeViewModel<PerformerSlotUnlockSequenceViewModel>();
    EXPECT_FALSE(genres->SetGenreUpgradeSequence(upgraded, 1));

    // Two elements of one second each, played in turn, hold the timeline up for two seconds.
    const std::vector<PerformerGenreUpgradeData> two(2, {SongSubGenre::Soul, [&] { genres->PlayNextSequence(); }});
    const struct {
        std::shared_ptr<ViewModelBase> Sequence;
        std::function<void()> Start;
        double SecondsOfElements;
    } cases[] = {
        {genres, genres->SetGenreUpgradeSequence(upgraded, 1, two), 2},
        {unlocks, unlocks->SetGenreUnlockSequence(upgraded, 1), 0},
        {slots, slots->SetSlotUnlockSequence(upgraded, 1), 0},
    };
    // The items exist by now, because filling the table above has already set up each sequence.
    EXPECT_EQ(genres->Items[0]->GenreName.Value(), "Soul improved");
    for (const auto& [sequence, start, seconds] : cases) {
        const Object& end = present(sequence);
        start();
        // With two elements, ShowUpgrades at 0.1 and two seconds of waiting lead to about 2.1,
        // when End must still be off. It is due at about 2.2, so it must be on at 2.4. Without
        // elements it is due at 0.2, between the checks at 0.1 and 0.4.
        StepSeconds(seconds + 0.1);
        EXPECT_FALSE(end.IsActiveSelf());
        StepSeconds(0.3);
        EXPECT_TRUE(end.IsActiveSelf());
    }
}

TEST_F(Collections, GenreCardsPutTheirFiguresIntoWords) {
    const auto quadrant = MakeViewModel<PerformerGenreQuadrantViewModel>();
    quadrant->Set({.Genre = SongSubGenre::Soul, .Exists = true, .UnlockLevel = 4});
    EXPECT_EQ(quadrant->GenreName.Value() + ": " + quadrant->UnlockLevel.Value(), "Soul: Unlocks at level 4");

    const auto summary = MakeViewModel<SongDetailSummaryViewModel>();
    // A gain carries its plus sign, but zero has no sign, and zero alone counts as neutral.
    for (const auto& [power, text] : {std::pair(7, "+7"), {-3, "-3"}, {0, "0"}}) {
        summary->Set({SongSubGenre::Soul, power});
        EXPECT_EQ(summary->TotalGenrePower.Value(), text);
        EXPECT_EQ(summary->SynergyIsNeutral.Value(), power == 0);
    }
}

TEST_F(Collections, ASongSlotMayBeEmptiedByTheTapThatItReports) {
    const auto slot = MakeViewModel<SongLoadoutCardViewModel>();
    std::vector<std::pair<int, int>> taps;
    // The callback empties the slot that is calling it and only then reads the song, so the song
    // it was handed must outlive SetEmpty. The second tap has no song, which is noted as 0, but
    // still reports index 3: emptying the slot keeps both its index and its callback.
    slot->Set({3, std::make_shared<const Song>(2, 1, "instance", 0), [&](const SongPtr& song, int index) {
                   slot->SetEmpty();
                   taps.emplace_back(song ? song->Id() : 0, index);
               }});
    slot->Clicked();
    slot->Clicked();
    EXPECT_THAT(taps, ElementsAre(std::pair(2, 3), std::pair(0, 3)));
    EXPECT_TRUE(slot->EmptySong.Value());
}

TEST_F(Collections, LeavingTheCollectablesClearsTheirNewsAndSaysSoOnce) {
    auto& settings = Resolve<ILocalSettings>();
    settings.SetCollectableBreadcrumb(1);
    settings.SetCollectableBreadcrumb(7);
    int announcements = 0;
    // Subscribed after both marks are set, so that only what the visits cause is counted.
    const Subscription listener =
        AppModel::ReadUser().Collectables().BreadcrumbUpdated.Subscribe([&](Unit) { ++announcements; });

    // The first visit finds the mark and has cleared it by its end, with one announcement for the
    // two marks together. The second finds nothing new and must stay silent, so the count is 1
    // after either visit.
    for (int visit = 0; visit < 2; ++visit) {
        const auto form = MakeViewModel<CollectablesCollectionViewModel>();
        form->Enable();
        UserThread::UpdateViewModelActions();
        EXPECT_EQ(form->Collectables[0]->HasUpdate.Value(), visit == 0);
        form->Dispose();
        EXPECT_EQ(announcements, 1);
    }
    EXPECT_FALSE(settings.GetCollectableBreadcrumb(7));
}

} // namespace
} // namespace backline
