/*
 * Filters songs by colour family and fills the popup that asks for one. Initialize makes a button
 * for each family and one for all genres; a click passes the button's choice to the popup, which
 * reports it to the opener's callback and then goes back.
 */
#include "concert/cards/GenreFilter.h"

#include "model/rules/SongGenreHelper.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(GenreFilterButtonViewModel, Genre, GenreName, Clicked);
BACKLINE_MEMBERS(GenreFilterViewModel, GenreFilterButtons);
BACKLINE_VIEW(GenreFilterView, View<GenreFilterViewModel>);

// Without a filter every genre passes, and the check comes first so that an empty optional is not
// dereferenced.
bool PassesGenreFilter(SongSubGenre genre, GenreChoice filter) {
    return !filter || SongGenreHelper::GenreFamily(genre) == *filter;
}

int GenreFilterIndex(GenreChoice filter) {
    // Shifting by one keeps 0 free for all genres: a family with value 2 gives 3.
    return filter ? static_cast<int>(*filter) + 1 : 0;
}

std::string GenreFilterName(GenreChoice filter) {
    return Localize(filter ? Format("genreNames-{0}", *filter) : "genreNames-AllGenre");
}

std::string SubGenreName(SongSubGenre genre) {
    return Localize(Format("genreNames-{0}", genre));
}

void GenreFilterButtonViewModel::Set(const Data& data) {
    Genre.Set(GenreFilterIndex(data.FilteringMethod));
    GenreName.Set(GenreFilterName(data.FilteringMethod));
    _data = data;
}

void GenreFilterViewModel::OnGenreFilterButtonClicked(GenreChoice choice) {
    if (CurrentState.Callback)
        CurrentState.Callback(choice);
    // The popup closes even if the opener gave no callback.
    GoBack();
}

void GenreFilterViewModel::Initialize(const UserReadGuard&) {
    const auto choose = Guard([this](GenreChoice choice) { OnGenreFilterButtonClicked(choice); });
    std::vector<GenreFilterButtonViewModel::Data> buttons;
    for (const auto& family : EnumEntries<SongGenre>)
        buttons.push_back({family.Value, choose});
    // The button for all genres is last in the list although its index is 0.
    buttons.push_back({std::nullopt, choose});
    GenreFilterButtons.Set(buttons);
}

} // namespace backline
