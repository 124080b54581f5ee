/*
 * Copies songs into the properties of list cards and loadout slots, and sums up a sub-genre's
 * power for display. The two cards also keep the data they were given, because their clicks pass
 * the stored song to the stored callback. Set therefore has to come before a click.
 */
#include "screens/songs/SongCards.h"

#include "concert/cards/GenreFilter.h"
#include "concert/loadout/SlotCards.h"
#include "model/rules/SongGenreHelper.h"

namespace backline {
BACKLINE_MEMBERS(SongMiniCardViewModel, Rarity, SubGenre, Genre, SongID, Level, SongName, SelectedIcon, Clicked);
BACKLINE_MEMBERS(SongLoadoutCardViewModel, SongPower, SubGenre, GenreFamily, Rarity, SongID, Mode, Selected,
                 EnableStats, EmptySong, SongName, SongSelectTutorial, Clicked);
BACKLINE_MEMBERS(SongDetailSummaryViewModel, GenreFamily, SubGenre, GenreSynergyPowerState, GenreFamilyName,
                 TotalGenrePower, SynergyIsNeutral);

void SongMiniCardViewModel::Set(const Data& data) {
    // The song must not be null, unlike in a loadout slot. The selection mark is left as it was.
    const Song& song = *data.Song;
    SubGenre.Set(static_cast<int>(song.Genre()));
    Genre.Set(SongGenreHelper::FamilyIndex(song.Genre()));
    SongID.Set(song.Id());
    Level.Set(song.Level());
    SongName.SetLocalized(song.NameKey());
    _data = data;
}

void SongLoadoutCardViewModel::Set(const Data& data) {
    _data = data;
    EmptySong.Set(!data.Song);
    // An empty slot leaves the remaining properties with their last values; SetEmpty is the call
    // that resets them.
    if (!data.Song)
        return;
    SubGenre.Set(static_cast<int>(data.Song->Genre()));
    GenreFamily.Set(SongGenreHelper::FamilyIndex(data.Song->Genre()));
    SongID.Set(data.Song->Id());
    SongName.SetLocalized(data.Song->NameKey());
}

// Stats show just outside editing. NotSelected turns off both the stats and the selection, so Mode
// is what tells it apart.
void SongLoadoutCardViewModel::SetEditingMode(EditingMode mode) {
    Selected.Set(mode == EditingMode::Selected);
    EnableStats.Set(mode == EditingMode::None);
    Mode.Set(static_cast<int>(mode));
}

void SongLoadoutCardViewModel::SetEmpty() {
    // The slot index and the callback are kept, so an emptied slot still answers a click, with a
    // null song.
    _data.Song = nullptr;
    EmptySong.Set(true);
    SubGenre.Set(-1);
    GenreFamily.Set(-1);
    Rarity.Set(0);
    SongID.Set(0);
    SongPower.Set("0");
    SongName.Set("");
}

void SongLoadoutCardViewModel::Clicked() const {
    // A copy, since the owner may answer by emptying this slot.
    const Data data = _data;
    // The callback must have been given through Set, since calling an empty std::function throws.
    data.Callback(data.Song, data.SlotIndex);
}

void SongDetailSummaryViewModel::Set(const Data& data) {
    const int power = data.CombinedPower;
    GenreFamily.Set(SongGenreHelper::FamilyIndex(data.SubGenre));
    SubGenre.Set(static_cast<int>(data.SubGenre));
    GenreFamilyName.Set(SubGenreName(data.SubGenre));
    // A negative number brings its own sign, so 5 shows as "+5", -5 as "-5" and 0 as "0".
    TotalGenrePower.Set((power > 0 ? "+" : "") + std::to_string(power));
    GenreSynergyPowerState.Set(static_cast<int>(SynergyStateOf(power)));
    SynergyIsNeutral.Set(power == 0);
}

} // namespace backline
