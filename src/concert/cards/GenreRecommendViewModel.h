#pragma once

#include "model/data/ConcertData.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// A genre that a crowd likes or dislikes; Widgets/GenreChip shows it.
class GenreRecommendViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    using Data = std::pair<SongSubGenre, bool>;

    /// The liked genres, then the disliked.
    static std::vector<Data> TastesOf(const CrowdInfo& crowd);

    /// The sub-genre's colour family.
    IntProperty Genre;
    IntProperty SubGenre;
    BoolProperty Recommend;

    void Set(const Data& data);
};

} // namespace backline
