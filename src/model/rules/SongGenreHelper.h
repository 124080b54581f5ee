#pragma once

#include "model/data/Enums.h"

#include <string>

namespace backline::SongGenreHelper {

inline constexpr char GenrePrefix[] = "SG_Genre_";
inline constexpr char GenreIconInjectedPrefix[] = "SG_Genre_Icon_";

SongGenre GenreFamily(SongSubGenre subGenre);
/// The family as templates pick a colour or an icon by it.
int FamilyIndex(SongSubGenre subGenre);
/// The localization key of its name.
std::string SubGenreLocString(SongSubGenre subGenre);
/// The localization key of its name with its icon.
std::string SubGenreIconInjectedLocString(SongSubGenre subGenre);

} // namespace backline::SongGenreHelper
