#pragma once

#include "model/data/Enums.h"
#include "ui/viewmodels/ViewModelBase.h"

#include <optional>

namespace backline {

/// A colour family, or none for all genres.
using GenreChoice = std::optional<SongGenre>;

bool PassesGenreFilter(SongSubGenre genre, GenreChoice filter);
/// The family's value plus one; 0 for all genres.
int GenreFilterIndex(GenreChoice filter);
/// In the current language.
std::string GenreFilterName(GenreChoice filter);
std::string SubGenreName(SongSubGenre genre);

class GenreFilterButtonViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        GenreChoice FilteringMethod;
        std::function<void(GenreChoice)> Callback;
    };

    /// A `GenreFilterIndex`.
    IntProperty Genre;
    StringProperty GenreName;

    void Set(const Data& data);
    void Clicked() { _data.Callback(_data.FilteringMethod); }

private:
    Data _data;
};

struct GenreFilterState {
    /// Not called when the popup is closed without a choice.
    std::function<void(GenreChoice)> Callback;
};

/// Asks for a colour family. What is filtered, and by what until now, is the opener's affair.
class GenreFilterViewModel : public UiViewModelWithState<GenreFilterState> {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<GenreFilterButtonViewModel> GenreFilterButtons;

    void OnGenreFilterButtonClicked(GenreChoice choice);

protected:
    void Initialize(const UserReadGuard&) override;
};

} // namespace backline
