/*
 * Checks what a player sees and may do before a concert: which band is proposed, how a performer
 * suits the crowd, and what the song, synergy and progress cards show. The band choice and the
 * rating are called directly on made-up input, while the cards and the form are view models fed
 * through Set or CurrentState and read through their values. Static data is changed before a form
 * is created, since the form already looks up its battle on opening.
 */
#include "concert/cards/PerformanceSummaryViewModel.h"
#include "concert/launch/LaunchCmds.h"
#include "concert/loadout/BandLoadoutViewModel.h"
#include "concert/loadout/OpeningBand.h"
#include "concert/loadout/ProficiencyCards.h"
#include "model/data/StaticData.h"
#include "model/user/Inventory.h"
#include "support/OnlineGame.h"

namespace backline {
namespace {

TEST(OpeningBand, IsTheImposedOneOrElseTheSavedOneOrElseTheFirstOfEachRole) {
    using enum CharacterRole;
    // The tens are the role: 1 guitar, 2 vocals, 3 drums, 4 bass.
    StaticData data;
    std::vector<PerformerPtr> owned;
    // The performer ending in 1 precedes the one ending in 2 within each role and so is the first
    // choice. Bass is listed first here, while the expected bands run guitar, vocals, drums, bass,
    // so the result cannot simply follow the owned order.
    for (const int id : {41, 31, 21, 11, 12, 22, 32, 42}) {
        const CharacterRole role = std::array{Guitarist, Vocals, Drummer, Bassist}.at(id / 10 - 1);
        data.Performers.push_back({.Id = id, .Role = role});
        owned.push_back(std::make_shared<Performer>(id, 0));
    }
    AppModel::Initialize();
    StaticData::Init(data);
    const PerformerIdByRole seconds{{Guitarist, 12}, {Vocals, 22}, {Drummer, 32}, {Bassist, 42}};

    // An imposed band is taken whole or not at all: with one performer not owned or in the wrong
    // role, the saved band replaces it. A saved band is mended role by role: 19 is gone, so 11
    // steps in, and 32 is no singer, so 21 does, while drums and bass stay. A role absent from the
    // saved band stays empty, except vocals, which are filled with 21.
    const struct {
        const char* Name;
        PerformerIdByRole Imposed;
        PerformerIdByRole Saved;
        std::vector<int> Band;
    } cases[] = {
        {"nothing chosen", {}, {}, {11, 21, 31, 41}},
        {"saved", {}, seconds, {12, 22, 32, 42}},
        {"imposed", {{Bassist, 41}, {Drummer, 32}, {Vocals, 21}, {Guitarist, 12}}, seconds, {12, 21, 32, 41}},
        {"imposed, one not owned",
         {{Bassist, 41}, {Drummer, 39}, {Vocals, 21}, {Guitarist, 11}},
         seconds,
         {12, 22, 32, 42}},
        {"imposed, one of another role",
         {{Bassist, 41}, {Drummer, 32}, {Vocals, 21}, {Guitarist, 22}},
         seconds,
         {12, 22, 32, 42}},
        {"saved, one gone, one of another role",
         {},
         {{Guitarist, 19}, {Vocals, 32}, {Drummer, 32}, {Bassist, 42}},
         {11, 21, 32, 42}},
        {"saved without drums", {}, {{Guitarist, 12}, {Vocals, 22}, {Bassist, 42}}, {12, 22, 42}},
        {"saved without vocals", {}, {{Guitarist, 12}, {Bassist, 42}}, {12, 21, 42}},
    };
    for (const auto& [name, imposed, saved, band] : cases)
        EXPECT_EQ(IdsOf(OpeningBand(owned, imposed, saved)), band) << name;
}

TEST(BandLoadoutProficiency, CountsAGenreTwiceAndItsFamilyOnce) {
    using enum SongSubGenre;
    using enum GenresHelper::Match;
    // Good genres add and bad ones subtract. For Soul, good Funk with bad Jazz is 1 - 1 = 0, and
    // good Funk with bad Soul is 1 - 2 = -1. Trap is outside the family and adds nothing, so bad
    // Soul leaves -2.
    const std::pair<CrowdInfo, GenresHelper::Match> cases[] = {
        {{.GoodGenres = {Soul}}, VeryPositive},
        {{.GoodGenres = {Funk}}, Positive},
        {{.GoodGenres = {Funk}, .BadGenres = {Jazz}}, Neutral},
        {{.GoodGenres = {Funk}, .BadGenres = {Soul}}, Negative},
        {{.GoodGenres = {Trap}, .BadGenres = {Soul}}, VeryNegative},
    };
    for (const auto& [crowd, match] : cases)
        EXPECT_EQ(BandLoadoutProficiencyViewModel::Rate(Soul, crowd), match);
}

using Loadout = OnlineGame;

TEST_F(Loadout, ABattleThatTheDataLacksCannotBeStarted) {
    StaticData data = StaticData::Instance();
    data.BattleOfTheBandsScoringDataList.front().PerformanceId = 998;
    const int withoutConcert = data.BattleOfTheBandsScoringDataList.front().Id;
    StaticData::Init(std::move(data));

    // The first id has no battle at all; the second has one whose concert does not exist.
    for (const auto& [battleId, logged] : {std::pair(999, "bands data for id: 999"), {withoutConcert, "id: 998"}}) {
        Screens.Dialogs.clear();
        const auto form = MakeViewModel<BandLoadoutViewModel>();
        form->CurrentState = {.BattleId = battleId, .IsBattleOfTheBands = true};
        form->Enable();
        StepFrames();
        form->StartPerformance();
        Settle();

        EXPECT_THAT(Logs.Errors.back(), testing::HasSubstr(logged));
        ASSERT_EQ(Screens.Dialogs.size(), 2) << "on opening, and again at the start";
        EXPECT_EQ(Screens.Dialogs.back().Title, Localize("PU_Cannot_Start_Performance_Title"));
    }
}

TEST_F(Loadout, TheSynergyCardWritesTheBonusAsAPercentage) {
    const auto singer = std::make_shared<const Performer>(22, 0);
    // Taking the genre from the singer keeps the match certain, whatever genre the data gives
    // performer 22.
    const std::vector<SongSubGenre> own{singer->PerformerGenre()};
    const std::pair<CrowdInfo, const char*> cases[] = {
        {{}, "-"},
        {{.GoodGenres = own, .Bonus = 0.12f}, "+12.0%"},
        {{.BadGenres = own, .Penalty = 0.05f}, "-5.0%"},
    };
    const auto card = MakeViewModel<BandLoadoutProficiencyViewModel>();
    for (const auto& [crowd, bonus] : cases) {
        card->Set({singer, crowd});
        EXPECT_EQ(card->BonusPower.Value(), bonus);
    }
}

TEST_F(Loadout, SongCardsShowOnlyASongThatIsThereAndWithinReach) {
    const auto song = std::make_shared<const Song>(2, 1, "instance", 0);

    const auto card = MakeViewModel<SongCardViewModel>();
    card->Set({.IsEmpty = true});
    EXPECT_EQ(card->SongID.Value(), 0);
    card->Set({.IsHeadlinerSong = true, .SongInfo = song});
    EXPECT_EQ(std::tuple(card->EmptySong.Value(), card->IsHeadliner.Value(), card->SongID.Value()),
              std::tuple(false, true, 2));

    const auto detail = MakeViewModel<SongLoadoutDetailViewModel>();
    detail->Set(*song);
    detail->Clicked();
    EXPECT_EQ(detail->SongID.Value(), 1) << "an index into the pictures";
    EXPECT_TRUE(detail->Selected.Value());

    const auto proficiency = MakeViewModel<PerformerGenreProficiencyViewModel>();
    // A true third field leaves a slot unfilled even with a song, and so does an empty record.
    proficiency->Slots.Set(std::vector<ProficiencySlotViewModel::Data>{{song, 1, true}, {song, 1, false}, {}});
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(proficiency->Slots[slot]->FilledWithSong.Value(), slot == 1) << slot;
    proficiency->Set({{song}});
    EXPECT_EQ(proficiency->Slots.Count(), 0);
}

TEST(ProgressStar, StaysOnItsBarAndIsReachedAtItsOwnPoints) {
    const auto star = MakeViewModel<PerformanceProgressStarViewModel>();
    // A maximum of 0 puts the star at the end of the bar, and 300 of 200 would be 1.5 but is held
    // at 1.
    for (const auto& [points, maximum, position] : {std::tuple(5, 0, 1.0f), {300, 200, 1.0f}, {50, 200, 0.25f}}) {
        star->Set({points, maximum});
        EXPECT_EQ(star->StarPosition.Value(), position);
    }
    // The star still holds the last points set, 50, so 49 falls short and 50 just reaches it.
    for (const int score : {49, 50}) {
        star->UpdateReachStatus(score);
        EXPECT_EQ(star->IsReached.Value(), score == 50);
    }
}

} // namespace
} // namespace backline
