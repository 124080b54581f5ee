#pragma once

#include "platform/render/Sprite.h"

namespace backline {

/// Draws an SVG document so that it fills `pixels`. Any thread may call it. Throws Content, naming `file`.
Bitmap RasterizeSvg(std::string_view svg, glm::ivec2 pixels, std::string_view file);

/// The bytes of a sprite file. The root element gives `width` and `height`, and optionally, in the same units:
///
///     data-border="24"            nine-slice margins: one for all, or left, top, right and bottom
///     data-pivot="96 180"         from the top left; the middle by default
///     data-density="0.5"          pixels to a unit; by default 2 for a small picture and 1 for a large one
///     data-repeat="true"          the picture tiles
///
/// A `<text data-sign="true">` is a sign: words that the player reads in the picture, such as a building's name. The
/// sprite keeps them and where they are drawn, and nothing laid over the picture may cover them.
std::string ConvertSvg(std::string_view svg, std::string_view file);

} // namespace backline
