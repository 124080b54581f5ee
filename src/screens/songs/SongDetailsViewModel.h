#pragma once

#include "model/band/Song.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// The way into the fusion screens. Songs cannot be fused, so nothing fills its figures or shows its button.
class SongFusionViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty SongFuelProgress;
    IntProperty CurrentSongFuel;
    IntProperty FuelToNextLevel;
    BoolProperty IsMaxLevel;
    BoolProperty DisplayFuseButton;

    void Set(SongPtr song) { _song = std::move(song); }
    void StartFusion() const;

private:
    SongPtr _song;
};

class SongInfoViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty Level;
    /// The song's id.
    IntProperty SongImage;
    IntProperty SubGenre;
    StringProperty SubGenreText;
    IntProperty Genre;
    StringProperty Artist;
    StringProperty Description;
    std::shared_ptr<SongFusionViewModel> Fusion = MakeViewModel<SongFusionViewModel>();

    /// Nothing fills these three.
    StringProperty Id;
    IntProperty Power;
    IntProperty SongQuality;

    void Set(const SongPtr& song);
};

struct SongDetailsState {
    /// The item instance id of an owned song.
    std::string Id;
};

/// One song, over the library. It closes when the song is not owned.
class SongDetailsViewModel : public UiViewModelWithState<SongDetailsState> {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty Name;
    std::shared_ptr<SongInfoViewModel> Info = MakeViewModel<SongInfoViewModel>();

    void CloseForm() { GoBack(); }

private:
    void Initialize(const UserReadGuard& user) override;
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;
};

} // namespace backline
