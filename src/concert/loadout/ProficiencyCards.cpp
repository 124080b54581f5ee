/*
 * Turns performers, songs and song slots into the numbers and texts that the cards bind to. A
 * performer's card weighs the genre against the crowd's likes and dislikes in Rate, and takes the
 * power bonus separately from GenresHelper. The song cards show a genre next to the index of its
 * family, and a tap on a song goes back to the owner through the callback in Tap.
 */
#include "concert/loadout/ProficiencyCards.h"

#include "concert/loadout/SlotCards.h"
#include "model/rules/SongGenreHelper.h"
#include "platform/base/Ranges.h"

namespace backline {
namespace {

/// One step for the genre's family, and another for the genre itself.
int Steps(SongSubGenre genre, const std::vector<SongSubGenre>& tastes) {
    // The exact genre is looked for first, since it would also match by family and then count for
    // only one step.
    if (Contains(tastes, genre))
        return 2;
    // The projection turns each taste into its family, so that two different genres of one family
    // match.
    return Contains(tastes, SongGenreHelper::GenreFamily(genre), SongGenreHelper::GenreFamily) ? 1 : 0;
}

} // namespace

BACKLINE_MEMBERS(BandLoadoutProficiencyViewModel, SubGenre, GenreCategory, PerformerPower, BonusPower,
                 GenreSynergyPowerState, SynergyIsNeutral, GenreSynergyCrowdMatch, SecondConcertTutorial);
BACKLINE_MEMBERS(SongCardViewModel, SubGenre, GenreFamily, Rarity, SongID, IsHeadliner, EmptySong);
BACKLINE_MEMBERS(SongLoadoutDetailViewModel, SubGenre, GenreFamily, Rarity, SongID, Selected, Clicked);
BACKLINE_MEMBERS(ProficiencySlotViewModel, ProficiencyQuality, SongQuality, SongID, Locked, FilledWithSong);
BACKLINE_MEMBERS(PerformerGenreProficiencyViewModel, Slots);

GenresHelper::Match BandLoadoutProficiencyViewModel::Rate(SongSubGenre genre, const CrowdInfo& crowd) {
    // Likes and dislikes are counted apart and offset each other: a genre that is liked itself (2)
    // while another of its family is disliked (1) ends one step above neutral. The result lies
    // between -2 and 2.
    const int steps = Steps(genre, crowd.GoodGenres) - Steps(genre, crowd.BadGenres);
    // This relies on the values of Match running in single steps, two each way from Neutral.
    return static_cast<GenreCrowdMatch>(static_cast<int>(GenreCrowdMatch::Neutral) + steps);
}

void BandLoadoutProficiencyViewModel::Set(const Data& data) {
    const SongSubGenre genre = data.Performer->PerformerGenre();
    SubGenre.Set(static_cast<int>(genre));
    GenreCategory.Set(SongGenreHelper::FamilyIndex(genre));
    GenreSynergyCrowdMatch.Set(static_cast<int>(Rate(genre, data.CrowdInfo)));
    PerformerPower.Set(FormatValue(data.Performer->TotalPower()));

    const int bonus = GenresHelper::PerformerPowerBonusForCrowdInfo(*data.Performer, data.CrowdInfo).Bonus;
    // A negative number brings its own minus, so only the plus is added by hand.
    BonusPower.Set(bonus == 0 ? "-" : Format(bonus > 0 ? "+{0:F1}%" : "{0:F1}%", bonus));
    SynergyIsNeutral.Set(bonus == 0);
    GenreSynergyPowerState.Set(static_cast<int>(SynergyStateOf(bonus)));
}

void SongCardViewModel::Set(const BandLoadoutSongCard& card) {
    EmptySong.Set(card.IsEmpty);
    if (card.SongInfo) {
        SubGenre.Set(static_cast<int>(card.SongInfo->Genre()));
        GenreFamily.Set(SongGenreHelper::FamilyIndex(card.SongInfo->Genre()));
        SongID.Set(card.SongInfo->Id());
    }
    IsHeadliner.Set(card.IsHeadlinerSong);
}

void SongLoadoutDetailViewModel::Set(const Song& song) {
    SubGenre.Set(static_cast<int>(song.Genre()));
    GenreFamily.Set(SongGenreHelper::FamilyIndex(song.Genre()));
    SongID.Set(song.Id() - 1);
}

void SongLoadoutDetailViewModel::Clicked() {
    Selected.Set(true);
    // The song counts as selected even when no owner has filled in the callback.
    if (Tap.Callback)
        Tap.Callback(Tap.SongId);
}

void ProficiencySlotViewModel::Set(const Data& data) {
    ProficiencyQuality.Set(data.PlaqueQuality);
    Locked.Set(data.Locked);
    // A locked slot does not take the song's id, even when one is given.
    if (data.Song && !data.Locked) {
        FilledWithSong.Set(true);
        SongID.Set(data.Song->Id());
    }
}

} // namespace backline
