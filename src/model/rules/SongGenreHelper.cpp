/*
 * Sorts song subgenres into five colour families and builds the localization keys for their names.
 */
#include "model/rules/SongGenreHelper.h"

#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace backline::SongGenreHelper {

SongGenre GenreFamily(SongSubGenre subGenre) {
    using enum SongSubGenre;
    // There is no default case, so a compiler can warn when a new subgenre has no family. A value
    // outside the cases ends in the throw below.
    switch (subGenre) {
    case House:
    case Trance:
        return SongGenre::Green;
    case Soul:
    case Funk:
    case Jazz:
    case Blues:
        return SongGenre::Blue;
    case RootsReggae:
    case Dancehall:
    case ModernLatin:
    case Reggaeton:
        return SongGenre::Yellow;
    case ClassicPop:
    case Country:
    case OldSchoolHipHop:
    case Trap:
        return SongGenre::Purple;
    case AltRock:
    case PunkRock:
        return SongGenre::Red;
    }
    Throw(ExceptionType::General, "Cannot find a genre for subgenre '{0}'.", FormatValue(subGenre));
}

int FamilyIndex(SongSubGenre subGenre) {
    // This is the enum's own number, so reordering SongGenre changes what templates pick.
    return static_cast<int>(GenreFamily(subGenre));
}

std::string SubGenreLocString(SongSubGenre subGenre) {
    // The key ends in the enum value's formatted text, so the localization entries must match it.
    return GenrePrefix + FormatValue(subGenre);
}

std::string SubGenreIconInjectedLocString(SongSubGenre subGenre) {
    return GenreIconInjectedPrefix + FormatValue(subGenre);
}

} // namespace backline::SongGenreHelper
