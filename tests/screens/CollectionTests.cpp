#include "backend/OnlineGame.h"
#include "model/contracts/ILocalSettings.h"
#include "model/user/Inventory.h"
#include "screens/collectables/CollectableViewModels.h"
#include "screens/performers/PerformerDetailsViewModel.h"
#include "screens/performers/UpgradeSequences.h"
#include "ui/viewmodels/UserThread.h"

namespace backline {
namespace {

using testing::ElementsAre;
using Collections = OnlineGame;

// A common performer leaves the levels at 50, 110, 190 … 890 and 1090, and gains 12 power with each.
constexpr int Singer = 1;

TEST_F(Collections, AFusionPreviewShowsTheLevelThatItEndsIn) {
    struct Case {
        int Xp;
        int Gain;
        FusionPreview Expected;
    };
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
    details->CurrentState.Id = Singer;
    details->Enable();
    details->Next();
    UserThread::UpdateViewModelActions();
    ASSERT_EQ(details->Shards.Count(), 2);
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
    const Performer upgraded(Singer, 50);
    EXPECT_FALSE(sequence->SetStatSequence(upgraded, 1));
    EXPECT_EQ(sequence->OriginalTotalPower.Value(), 100);
    EXPECT_EQ(sequence->TotalPower.Value(), 112);

    const std::vector<StatUpgradeData> stats(3, {.AnimationCompleteCallback = [&] { sequence->PlayNextSequence(); }});
    const auto start = sequence->SetStatSequence(upgraded, 1, stats);
    std::vector<std::string> fired;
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

    start();
    sequence->PlayNextSequence();
    sequence->Items[0]->AnimationDone();
    sequence->SkipAnimation();
    sequence->PlayNextSequence();
    EXPECT_THAT(fired, ElementsAre("run", "play 0", "play 1", "stop 0", "stop 1", "stop 2", "stop", "run"));
}

TEST_F(Collections, LeavingTheCollectablesClearsTheirNewsAndSaysSoOnce) {
    auto& settings = Resolve<ILocalSettings>();
    settings.SetCollectableBreadcrumb(1);
    settings.SetCollectableBreadcrumb(7);
    int announcements = 0;
    const Subscription listener =
        AppModel::ReadUser().Collectables().BreadcrumbUpdated.Subscribe([&](Unit) { ++announcements; });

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
