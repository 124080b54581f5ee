/*
 * Finds fonts through Pango and draws their glyphs with Cairo. One global library holds the Pango
 * context, the layout that texts share, and caches of typefaces and faces that fill on first use.
 * Typefaces are loaded at the shaping size; the fonts that shaping then picks come back through
 * `FaceOf`, and their glyphs go into an atlas under a key made of outlines and look. Bitmaps are
 * drawn from the outlines at the pixel size asked for, whatever size the font was shaped at.
 */
#include "platform/render/text/Fonts.h"

#include "platform/base/Exception.h"
#include "platform/base/Global.h"
#include "platform/render/gpu/Atlas.h"

#include <pango/pangocairo.h>

namespace backline::Fonts {
namespace {

template <class T>
using GObjectPtr = std::unique_ptr<T, decltype([](T* object) { g_object_unref(object); })>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using DescriptionPtr = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

constexpr auto FirstLanguage = "en";

} // namespace

struct Face {
    std::shared_ptr<PangoFont> Font;
    // Borrowed from the scaled font of `Font`, so valid only while that reference is held.
    cairo_font_face_t* Outlines = nullptr;
    /// Shared by all sizes of the same outlines.
    std::uint64_t Id = 0;
};

namespace {

struct LoadedTypeface {
    DescriptionPtr Description;
    GObjectPtr<PangoFont> Font;
    Typeface View;
};

struct Library {
    Library() {
        const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
            cairo_font_options_create(), cairo_font_options_destroy);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(Context.get(), options.get());
        pango_context_set_round_glyph_positions(Context.get(), false);
        pango_context_set_language(Context.get(), pango_language_from_string(FirstLanguage));
    }

    GObjectPtr<PangoContext> Context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
    GObjectPtr<PangoLayout> Layout{pango_layout_new(Context.get())};
    std::map<std::string, LoadedTypeface, std::less<>> Typefaces;
    // Each face holds a reference to the font that is its key, so the address cannot pass to
    // another font.
    std::map<PangoFont*, Face> Faces;
    std::map<cairo_font_face_t*, std::uint64_t> OutlineIds;
};

/// A transparent picture and a white pen that writes in one face.
class GlyphCanvas {
public:
    GlyphCanvas(glm::ivec2 size, const Face& face, int em)
        : _size(size), _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy),
          _pen(cairo_create(_surface.get()), cairo_destroy) {
        // Outlines are taken large and scaled down, so that hinting cannot bend them.
        const double scale = em / OutlineSize;
        cairo_scale(_pen.get(), scale, scale);
        cairo_set_font_face(_pen.get(), face.Outlines);
        cairo_set_font_size(_pen.get(), OutlineSize);
        cairo_set_source_rgb(_pen.get(), 1, 1, 1);
        _scale = static_cast<float>(scale);
    }

    /// Left, top, right and bottom of the ink, in pixels from the pen with y downwards.
    glm::vec4 Ink(unsigned glyph) const {
        const cairo_glyph_t placed{glyph, 0, 0};
        cairo_text_extents_t ink{};
        cairo_glyph_extents(_pen.get(), &placed, 1, &ink);
        return glm::vec4(ink.x_bearing, ink.y_bearing, ink.x_bearing + ink.width, ink.y_bearing + ink.height) * _scale;
    }

    Bitmap Draw(unsigned glyph, glm::vec2 pen, float outline) {
        const cairo_glyph_t placed{glyph, 0, 0};
        // The pen is already scaled, so the offset in pixels is divided back. Both the move and
        // the ink stay, so a canvas is good for one drawing.
        cairo_translate(_pen.get(), pen.x / _scale, pen.y / _scale);
        cairo_glyph_path(_pen.get(), &placed, 1);
        cairo_fill_preserve(_pen.get());
        if (outline > 0) {
            cairo_set_line_join(_pen.get(), CAIRO_LINE_JOIN_ROUND);
            // Half of a stroke lies inside its path, so twice the width reaches `outline` pixels
            // outwards.
            cairo_set_line_width(_pen.get(), outline * 2 / _scale);
            cairo_stroke(_pen.get());
        }
        // Cairo may hold drawing back until it is flushed, and the pixels are read directly after
        // this.
        cairo_surface_flush(_surface.get());
        return Bitmap::FromArgb(cairo_image_surface_get_data(_surface.get()), _size,
                                cairo_image_surface_get_stride(_surface.get()));
    }

private:
    static constexpr double OutlineSize = 1000;

    glm::ivec2 _size;
    float _scale = 1;
    SurfacePtr _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _pen;
};

float CapHeightOf(PangoFont& font) {
    constexpr float Usual = 0.7f;
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(pango_font_get_hb_font(&font), 'H', &glyph))
        return Usual;
    PangoRectangle ink{};
    pango_font_get_glyph_extents(&font, glyph, &ink, nullptr);
    // Pango's y points down, so the top of the H is negative. A top 44.8 pixels above the baseline
    // gives 44.8 / 64 = 0.7.
    return -ink.y / (ShapingSize * PANGO_SCALE);
}

const LoadedTypeface& Load(std::string_view name) {
    Library& library = Global<Library>();
    if (const auto found = library.Typefaces.find(name); found != library.Typefaces.end())
        return found->second;

    DescriptionPtr description(pango_font_description_from_string(std::string(name).c_str()),
                               pango_font_description_free);
    const char* family = pango_font_description_get_family(description.get());
    // The fallback joins the family that was named, and the weight is kept: "Serif Bold" becomes
    // the families "Serif,Noto Sans" in bold.
    pango_font_description_set_family(description.get(), fmt::format("{},Noto Sans", family ? family : "").c_str());
    pango_font_description_set_absolute_size(description.get(), ShapingSize * PANGO_SCALE);
    GObjectPtr<PangoFont> font(pango_context_load_font(library.Context.get(), description.get()));
    if (!font)
        Throw(ExceptionType::Content, "No font is installed for \"{}\"", name);

    // Points at the description that is moved into the map below; the move hands over ownership
    // and leaves the address as it is.
    const Typeface view{description.get(), CapHeightOf(*font)};
    return library.Typefaces.emplace(name, LoadedTypeface{std::move(description), std::move(font), view}).first->second;
}

// Only once a language was set does a fresh start need the font library.
bool languageWasSet = false;
const bool startsAfresh = OnStartAfresh([] {
    if (languageWasSet) {
        SetLanguage(FirstLanguage);
        // Lowered last, since `SetLanguage` raises it.
        languageWasSet = false;
    }
});

} // namespace

void SetLanguage(std::string_view language) {
    languageWasSet = true;
    pango_context_set_language(Global<Library>().Context.get(),
                               pango_language_from_string(std::string(language).c_str()));
}

std::string_view Language() {
    return pango_language_to_string(pango_context_get_language(Global<Library>().Context.get()));
}

const Typeface& FindTypeface(std::string_view name) {
    return Load(name).View;
}

const Face& FaceOf(PangoFont& font) {
    Library& library = Global<Library>();
    Face& face = library.Faces[&font];
    // An empty `Font` marks an entry that the lookup above has just made.
    if (!face.Font) {
        face.Font.reset(g_object_ref(&font), g_object_unref);
        face.Outlines = cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(&font)));
        // Another size of the same outlines finds their id already there, and the new owner number
        // is dropped.
        face.Id = library.OutlineIds.try_emplace(face.Outlines, Atlas::NewOwner()).first->second;
    }
    return face;
}

PangoLayout& SharedLayout() {
    return *Global<Library>().Layout;
}

const AtlasRegion& PlaceGlyph(Atlas& atlas, const Face& face, GlyphRequest request) {
    // Phase fills bits 0 and 1, outline bits 2 to 11, and size the bits above, so looks stay
    // distinct only within the ranges that `GlyphRequest` gives. Size 32, outline 8 and phase 1
    // make 131105.
    const unsigned look = (request.Size << 12) | (request.Outline << 2) | request.Phase;
    const Atlas::Key key{face.Id, std::uint64_t{look} << 32 | request.Glyph};
    if (const AtlasRegion* region = atlas.Find(key))
        return *region;

    const float outline = request.Outline / 4.0f;
    const glm::vec2 shift(request.Phase / 3.0f, 0);
    const glm::vec4 ink = GlyphCanvas({1, 1}, face, request.Size).Ink(request.Glyph);
    // Rounds outwards and adds a clear pixel on each side. For ink from 1.2, phase 1 and outline
    // 8, the left is 1.2 + 0.33 - 2 = -0.47, which floors to -1 and ends at -2.
    const glm::ivec2 topLeft = glm::floor(glm::vec2(ink.x, ink.y) + shift - outline) - 1.0f;
    const glm::ivec2 bottomRight = glm::ceil(glm::vec2(ink.z, ink.w) + shift + outline) + 1.0f;
    const Bitmap pixels =
        GlyphCanvas(bottomRight - topLeft, face, request.Size).Draw(request.Glyph, shift - glm::vec2(topLeft), outline);
    // The offset is the bottom left corner with y upwards, hence the sign.
    return atlas.Add(key, pixels, false, {topLeft.x, -bottomRight.y});
}

std::optional<unsigned> FindGlyph(std::string_view typeface, std::string_view glyphName) {
    hb_codepoint_t glyph = 0;
    const bool found = hb_font_get_glyph_from_name(pango_font_get_hb_font(Load(typeface).Font.get()), glyphName.data(),
                                                   static_cast<int>(glyphName.size()), &glyph);
    return found ? std::optional(glyph) : std::nullopt;
}

Bitmap DrawCentered(std::string_view typeface, unsigned glyph, int size) {
    GlyphCanvas canvas(glm::ivec2(size), FaceOf(*Load(typeface).Font), size);
    const glm::vec4 ink = canvas.Ink(glyph);
    // Ink from 40 to 300 in a square of 384 puts the pen at (384 - 340) / 2 = 22. The ink then
    // spans 62 to 322, with 62 free on either side.
    return canvas.Draw(glyph, (glm::vec2(size) - glm::vec2(ink.x + ink.z, ink.y + ink.w)) / 2.0f, 0);
}

} // namespace backline::Fonts
