/*
 * Turns a crowd's tastes into genre chips: TastesOf pairs each genre with true if liked and false
 * if disliked, and Set shows one such pair. A genre found in both lists yields two entries.
 */
#include "concert/cards/GenreRecommendViewModel.h"

#include "model/rules/SongGenreHelper.h"

namespace backline {

BACKLINE_MEMBERS(GenreRecommendViewModel, Genre, SubGenre, Recommend);

std::vector<GenreRecommendViewModel::Data> GenreRecommendViewModel::TastesOf(const CrowdInfo& crowd) {
    std::vector<Data> tastes;
    for (const SongSubGenre genre : crowd.GoodGenres)
        tastes.emplace_back(genre, true);
    for (const SongSubGenre genre : crowd.BadGenres)
        tastes.emplace_back(genre, false);
    return tastes;
}

void GenreRecommendViewModel::Set(const Data& data) {
    const auto [genre, recommended] = data;
    Genre.Set(SongGenreHelper::FamilyIndex(genre));
    SubGenre.Set(static_cast<int>(genre));
    Recommend.Set(recommended);
}

} // namespace backline
