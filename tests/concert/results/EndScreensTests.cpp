/*
 * Opens the screens shown after a concert and checks what they make of the result: tags, ranking,
 * rewards and the offer of a retry. Open fills in the state before it enables the form, then steps
 * two frames, so a test receives a form that has had time to react. Later changes reach it through
 * further calls or stepped time.
 */
#include "backend/concerts/ResultCmds.h"
#include "concert/results/PerformanceEndBookendViewModel.h"
#include "concert/results/PerformanceFailViewModel.h"
#include "model/data/StaticData.h"
#include "model/user/Inventory.h"
#include "support/OnlineGame.h"

namespace backline {
namespace {

using enum RhythmGameHitType;
using enum CharacterRole;

class EndScreens : public OnlineGame {
protected:
    template <class ViewModel>
    static std::shared_ptr<ViewModel> Open(typename ViewModel::State state) {
        const auto form = MakeViewModel<ViewModel>();
        form->CurrentState = std::move(state);
        form->Enable();
        StepFrames(2);
        return form;
    }
};

TEST_F(EndScreens, TagsAreEarnedByTheRun) {
    // A tie with the best score earns no tag, but having no earlier best counts as beating it. A
    // Great spoils only the perfect tag, a Miss spoils the combo too, and a run without hits earns
    // neither.
    const struct {
        std::map<RhythmGameHitType, int> Hits;
        std::optional<int> Best;
        std::array<bool, 3> HighScoreFullComboFullPerfect;
    } cases[] = {
        {{}, 100, {false, false, false}},
        {{{PerfectPlus, 9}}, std::nullopt, {true, true, true}},
        {{{PerfectPlus, 9}, {Great, 1}}, 99, {true, true, false}},
        {{{PerfectPlus, 9}, {Miss, 1}}, 101, {false, false, false}},
    };
    for (const auto& [hits, best, tags] : cases) {
        const auto form = Open<PerformanceEndBookendViewModel>({1, {.Score = 100, .HitCountByType = hits}, best});
        form->ActivateHighScoreTag();
        form->ActivateFullComboTag();
        form->ActivateFullPerfectTag();
        EXPECT_EQ((std::array{form->ShowHighScoreTag.Value(), form->ShowFullComboTag.Value(),
                              form->ShowFullPerfectTag.Value()}),
                  tags);
    }
}

TEST_F(EndScreens, TheBandIsRankedAndAMissingRoleHidden) {
    const auto form =
        Open<PerformanceEndBookendViewModel>({.PerformanceId = 1,
                                              .GameResult = {.ScoreByPerformer = {{22, 100}, {16, 100}, {28, 50}}},
                                              .PerformerIdsAndRoles = {{22, Vocals}, {16, Guitarist}, {28, Bassist}}});

    // Equal scores share a rank: both performers with 100 get 2, and the one with 50 gets 1.
    EXPECT_EQ((std::array{form->SingerColor.Value(), form->GuitaristColor.Value(), form->BassistColor.Value()}),
              (std::array{2, 2, 1}));
    EXPECT_FALSE(form->HasDrummer.Value());
    EXPECT_EQ(form->PerformerToDisplay.Value(), 28);
}

TEST_F(EndScreens, ASubmissionThatFailedBeforeTheFormOpenedIsNotWaitedFor) {
    StopServer();
    const auto submit = MakeCmd<SubmitPerformanceResultCmd>(1, 30'000);
    // Waiting here makes sure the command has already ended when the form receives it, so no later
    // completion can release the rewards.
    ASSERT_THAT(Reports(submit).WhenFinished(), testing::HasSubstr("error("));

    const auto form = Open<PerformanceEndBookendViewModel>({.PerformanceId = 1, .SubmitCmd = submit});

    EXPECT_TRUE(form->ShowRewards.Value());
    EXPECT_EQ(form->Rewards.Count(), 0);
}

TEST_F(EndScreens, ARetryIsOfferedOnceTheEnergyHasComeBack) {
    {
        const auto user = AppModel::WriteUser();
        user.Inventory().SaveGems(0);
        user.Inventory().ReduceEnergyBy(user.Inventory().CurrentEnergyAmount());
        // Stamping the change with the present server time leaves no elapsed time from which
        // energy could already have grown back.
        user.Inventory().SaveEnergyLastModificationTime(AppModel::ServerTime());
    }
    const auto form = Open<PerformanceFailViewModel>({.FailInfo = {.ConcertId = 2}});
    EXPECT_FALSE(form->HasEnoughEnergy.Value());
    EXPECT_FALSE(form->HasEnoughHardCurrency.Value());

    AppModel::SetServerTimeDifference(-std::chrono::hours(12));
    // The form stays open and nothing is written to the inventory; the shifted clock alone must
    // bring the energy back, within little more than a second.
    StepSeconds(1.1);
    EXPECT_TRUE(form->HasEnoughEnergy.Value());
}

} // namespace
} // namespace backline
