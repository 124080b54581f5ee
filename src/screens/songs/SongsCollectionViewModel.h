#pragma once

#include "screens/songs/SongListViewModel.h"

namespace backline {

struct SongsCollectionState {
    /// Whether the form offers to sell songs at all.
    bool EnableSellMode = false;
};

/// The song library, and the sale of songs.
class SongsCollectionViewModel : public WithState<SongListViewModel, SongsCollectionState> {
    BACKLINE_TYPE(SongListViewModel);

public:
    BoolProperty IsSellMode;
    BoolProperty EnableSellMode;

    void SellMode() { IsSellMode.Set(true); }
    void Cancel();
    void Sell();

private:
    void Initialize(const UserReadGuard& user) override;
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;
    void OrderChanged(int order) override;
    void OnSongMiniCardClicked(const SongPtr& song) override;
};

} // namespace backline
