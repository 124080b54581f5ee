#pragma once

#include "platform/base/Markup.h"

#include <map>
#include <string>

namespace backline {

/// What one performer looks like: SVG fragments in their own colours.
struct Outfit {
    std::string Definitions;
    std::map<std::string, std::string, std::less<>> ArtByRegion;
};

/// The drawn pieces that performers are dressed in. A piece is a top-level group with an id, whose children
/// each add to the picture of the rig's region that their `data-region` names.
class Wardrobe {
public:
    /// Throws Content on a piece that is already there.
    void Add(std::string_view svg, std::string_view file);
    /// Layers the pieces that the cast entry wears. Throws Content on an unknown piece or colour.
    Outfit Dress(const Markup& performer) const;

private:
    std::string _definitions;
    std::map<std::string, std::multimap<std::string, std::string>> _pieces;
};

} // namespace backline
