#pragma once

#include "screens/lists/SortedListViewModel.h"
#include "screens/songs/SongCards.h"

namespace backline {

/// The default is the inventory's order. Songs have no power, so that order goes by level too.
enum class SongSortingMethod { ByDefault, ByLevel, ByPower, ByGenre };
BACKLINE_ENUM(SongSortingMethod, ByDefault, ByLevel, ByPower, ByGenre)

/// A form that lists the player's songs, some of which can be marked. Every refresh clears the marks.
class SongListViewModel : public SortedListViewModel {
    BACKLINE_TYPE(SortedListViewModel);

public:
    using SortingMethod = SongSortingMethod;

    ObservableList<SongMiniCardViewModel> Songs;

protected:
    SongListViewModel();

    static int MarkLimit();

    virtual void OnSongMiniCardClicked(const SongPtr& song) = 0;

    void ShowSongs(std::vector<SongPtr> songs);
    /// False when the limit leaves no room for the mark.
    bool ToggleMark(const Song& song);
    /// Their item instance ids, in the order of the list.
    std::vector<std::string> MarkedSongs() const;

    void OrderChanged(int order) override;

private:
    int StoredOrder() const override;
    void FilterChanged(GenreChoice filter) override;
};

} // namespace backline
