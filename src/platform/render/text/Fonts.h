#pragma once

#include "platform/render/Bitmap.h"

#include <optional>
#include <string_view>

struct _PangoFont;
struct _PangoFontDescription;
struct _PangoLayout;

namespace backline {

class Atlas;
struct AtlasRegion;

/// The system's fonts. Texts are shaped at one size and without hinting, so that a layout scales to any other.
namespace Fonts {

inline constexpr float ShapingSize = 64;

/// A family and a weight, as a text style names them.
struct Typeface {
    const _PangoFontDescription* Description = nullptr;
    /// Times the size.
    float CapHeight = 0;
};

/// One font that shaping chose, at the size that its span asked for.
struct Face;

/// A language tag such as "ja". It picks the forms of the characters that Chinese, Japanese and Korean share.
void SetLanguage(std::string_view language);
std::string_view Language();

const Typeface& FindTypeface(std::string_view name);
const Face& FaceOf(_PangoFont& font);
/// The one layout that every text borrows.
_PangoLayout& SharedLayout();

struct GlyphRequest {
    unsigned Glyph = 0;
    /// The em in pixels, up to 1023.
    int Size = 0;
    /// Thirds of a pixel to the right, 0 to 2.
    int Phase = 0;
    /// Quarters of a pixel around the letter, up to 1023.
    int Outline = 0;
};

/// White, and rasterised on first use.
const AtlasRegion& PlaceGlyph(Atlas& atlas, const Face& face, GlyphRequest request);

/// Nothing when the typeface has no glyph of that name.
std::optional<unsigned> FindGlyph(std::string_view typeface, std::string_view glyphName);
/// White, with its ink in the middle of a square of one em.
Bitmap DrawCentered(std::string_view typeface, unsigned glyph, int size);

} // namespace Fonts
} // namespace backline
