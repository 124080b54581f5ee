#include "concert/launch/LaunchCmds.h"
#include "concert/loadout/OpeningBand.h"
#include "concert/loadout/ProficiencyCards.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"

#include <gtest/gtest.h>

namespace backline {
namespace {

TEST(OpeningBand, IsTheImposedOneOrElseTheSavedOneOrElseTheFirstOfEachRole) {
    using enum CharacterRole;
    // The tens are the role: 1 guitar, 2 vocals, 3 drums, 4 bass.
    StaticData data;
    std::vector<PerformerPtr> owned;
    for (const int id : {41, 31, 21, 11, 12, 22, 32, 42}) {
        const CharacterRole role = std::array{Guitarist, Vocals, Drummer, Bassist}.at(id / 10 - 1);
        data.Performers.push_back({.Id = id, .Role = role});
        owned.push_back(std::make_shared<Performer>(id, 0));
    }
    AppModel::Initialize();
    StaticData::Init(data);
    const PerformerIdByRole seconds{{Guitarist, 12}, {Vocals, 22}, {Drummer, 32}, {Bassist, 42}};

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

} // namespace
} // namespace backline
