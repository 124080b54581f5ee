/*
 * Shows one owned song, found by the item instance id in the form's state. Initialize reports the
 * view to telemetry, Subscribe watches the inventory's songs, and Refresh looks the song up and
 * passes it down through the info to the fusion part, whose StartFusion opens the sacrifice form
 * with it.
 */
#include "screens/songs/SongDetailsViewModel.h"

#include "backend/telemetry/CollectionEvents.h"
#include "concert/cards/GenreFilter.h"
#include "model/contracts/Navigation.h"
#include "model/rules/SongGenreHelper.h"
#include "model/user/Inventory.h"
#include "model/user/UserGuards.h"
#include "ui/navigation/CollectionStates.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(SongFusionViewModel, SongFuelProgress, CurrentSongFuel, FuelToNextLevel, IsMaxLevel, DisplayFuseButton,
                 StartFusion);
BACKLINE_MEMBERS(SongInfoViewModel, Level, SongImage, SubGenre, SubGenreText, Genre, Artist, Description, Fusion, Id,
                 Power, SongQuality);
BACKLINE_MEMBERS(SongDetailsViewModel, Name, Info, CloseForm);
BACKLINE_VIEW(SongDetailsView, View<SongDetailsViewModel>);

void SongFusionViewModel::StartFusion() const {
    // Before the first Set the song is null, and the sacrifice form then picks the first song of
    // the inventory.
    Resolve<IForms>().OpenWithPrevious(FormType::SongSacrificeForm, SongSacrificeState{_song});
}

// The song must not be null; Refresh checks this before it calls here.
void SongInfoViewModel::Set(const SongPtr& song) {
    Level.Set(song->Level());
    SongImage.Set(song->Id());
    SubGenre.Set(static_cast<int>(song->Genre()));
    SubGenreText.Set(SubGenreName(song->Genre()));
    Genre.Set(SongGenreHelper::FamilyIndex(song->Genre()));
    Artist.SetLocalized(song->Details().ArtistKey);
    Description.SetLocalized(song->DescriptionKey());
    Fusion->Set(song);
}

void SongDetailsViewModel::Initialize(const UserReadGuard& user) {
    // Reported here and not in Refresh, so that a change to the songs does not count as another
    // view. A song that is not owned is not reported.
    if (const SongPtr song = user.Inventory().SongById(CurrentState.Id))
        RunCmd<SendSongInfoViewEventCmd>(song->Id(), song->Level());
}

void SongDetailsViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(user.Inventory().ObserveProperties(InventoryMember::Songs));
}

void SongDetailsViewModel::Refresh(const UserReadGuard& user) {
    // Looked up again by id on every refresh, not kept, so the form shows the inventory's current
    // song and notices when it has gone.
    const SongPtr song = user.Inventory().SongById(CurrentState.Id);
    if (!song)
        return GoBack();
    Name.SetLocalized(song->NameKey());
    Info->Set(song);
}

} // namespace backline
