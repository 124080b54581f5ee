/*
 * Turns an SVG drawing into a sprite file. ConvertSvg reads the shape from the root element's
 * attributes, measures the signs with librsvg, chooses the size in pixels and then draws the
 * picture through cairo. The shape has to come first, because both the measuring and the pixel
 * size depend on it. SVG counts y downwards from the top, while the sprite's pivot, borders and
 * word boxes count from the bottom, so each of these is flipped on the way.
 */
#include "packer/art/Svg.h"

#include "platform/base/Exception.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <sstream>

namespace backline {
namespace {

constexpr int LargestSide = 4096;

// Takes ownership of `error`, which may be null. The owner frees it while the exception leaves,
// after the message has been formatted.
[[noreturn]] void FailDrawing(std::string_view file, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    Throw(ExceptionType::Content, "{}:1: {}", file, error ? error->message : "it cannot be drawn");
}

template <class T>
T Attribute(const Markup& root, std::string_view name, T fallback) {
    const Markup* attribute = root.Find(name);
    return attribute ? ReadField<T>({}, *attribute) : fallback;
}

// The border is read as left, top, right and bottom, so x and z share the width, and y and w the
// height.
SpriteShape ReadShape(const Markup& root) {
    const glm::vec2 size(ReadField<float>({}, root.Require("width")), ReadField<float>({}, root.Require("height")));
    const auto pivot = Attribute(root, "data-pivot", size / 2.0f);
    const auto border = Attribute(root, "data-border", glm::vec4(0));
    if (border.x + border.z > size.x || border.y + border.w > size.y)
        root.Fail("the borders are wider than the picture");
    // The pivot becomes a fraction of the size, counted from the bottom: (96, 180) in a picture of
    // 192 by 200 gives (0.5, 0.1). The border is reordered to left, bottom, right and top.
    return {.Size = size,
            .Pivot = {pivot.x / size.x, 1 - pivot.y / size.y},
            .Border = {border.x, border.w, border.z, border.y},
            .Repeats = Attribute(root, "data-repeat", false)};
}

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Throws when the text is no valid SVG, so callers can use the result without a test.
Document Load(std::string_view svg, std::string_view file) {
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                      g_object_unref);
    if (!document)
        FailDrawing(file, error);
    return document;
}

// Collects text at any depth, so that words inside a nested `tspan` count too. Line breaks and
// tabs from the file's layout become spaces.
std::string WordsOf(const pugi::xml_node& text) {
    std::string words;
    for (const pugi::xml_node& piece : text.select_nodes(".//text()") | std::views::transform(&pugi::xpath_node::node))
        words += piece.value();
    return fmt::format("{}", fmt::join(Split(words, " \n\t"), " "));
}

/// Each `<text data-sign="…">` of the drawing, measured where it is drawn.
std::vector<PaintedWords> FindWords(std::string_view svg, const SpriteShape& shape, std::string_view file) {
    pugi::xml_document tree;
    if (!tree.load_buffer(svg.data(), svg.size()))
        return {};
    const auto texts = tree.select_nodes("//*[local-name()='text'][@data-sign='true']");
    if (texts.empty())
        return {};
    // Only an element with an id can be measured, and an id changes nothing in the picture.
    std::vector<std::pair<std::string, std::string>> idsAndWords;
    for (const pugi::xpath_node& found : texts) {
        pugi::xml_node text = found.node();
        // An existing id is kept, since other parts of the drawing may refer to it. The running
        // count keeps the added ones apart.
        if (text.attribute("id").empty())
            text.append_attribute("id") = fmt::format("painted-words-{}", idsAndWords.size()).c_str();
        // librsvg expects the id with a leading "#".
        idsAndWords.emplace_back(fmt::format("#{}", text.attribute("id").value()), WordsOf(text));
    }
    // The marked copy serves only for measuring; the picture is drawn from the original text. It
    // is saved raw, because indentation would add white space that could move the words.
    std::ostringstream marked;
    tree.save(marked, "", pugi::format_raw);

    const Document document = Load(marked.str(), file);
    // The viewport has the sprite's own size, not the pixel size, so the boxes come out in the
    // same units as the border.
    const RsvgRectangle viewport{0, 0, shape.Size.x, shape.Size.y};
    std::vector<PaintedWords> words;
    for (const auto& [id, text] : idsAndWords) {
        RsvgRectangle box{};
        GError* error = nullptr;
        // The null pointer declines the ink box; `box` receives the logical one, which leaves out
        // stroke widths.
        if (!rsvg_handle_get_geometry_for_layer(document.get(), id.c_str(), &viewport, nullptr, &box, &error))
            FailDrawing(file, error);
        // Signs that take up no room or have no words are dropped.
        if (box.width > 0 && box.height > 0 && !text.empty()) {
            // In a picture 200 high, a box at y 30 with height 40 has its top at 170 and its
            // bottom at 130.
            const auto top = static_cast<float>(shape.Size.y - box.y);
            words.push_back({text,
                             {{static_cast<float>(box.x), top - static_cast<float>(box.height)},
                              {static_cast<float>(box.x + box.width), top}}});
        }
    }
    return words;
}

} // namespace

Bitmap RasterizeSvg(std::string_view svg, glm::ivec2 pixels, std::string_view file) {
    GError* error = nullptr;
    const Document document = Load(svg, file);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
    RsvgRectangle viewport{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &viewport.width, &viewport.height);
    // A drawing without a size of its own is laid out directly in pixels, and the scale below is
    // then 1.
    if (viewport.width <= 0 || viewport.height <= 0)
        viewport = {0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    // Each axis has its own factor, so the drawing fills the bitmap even where rounding up changed
    // the proportions slightly: 33.5 units on 34 pixels scale by about 1.015.
    cairo_scale(pen.get(), pixels.x / viewport.width, pixels.y / viewport.height);
    if (!rsvg_handle_render_document(document.get(), pen.get(), &viewport, &error))
        FailDrawing(file, error);

    // cairo may still hold back drawing, so it must be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    return Bitmap::FromArgb(cairo_image_surface_get_data(surface.get()), pixels,
                            cairo_image_surface_get_stride(surface.get()));
}

std::string ConvertSvg(std::string_view svg, std::string_view file) {
    const Markup root = Markup::Parse(svg, file);
    SpriteShape shape = ReadShape(root);
    shape.Words = FindWords(svg, shape, file);

    // Small pictures are the ones that get enlarged: by a pop, by perspective, or on a dense screen.
    const bool isSmall = shape.Size.x * shape.Size.y <= 320 * 320 && std::max(shape.Size.x, shape.Size.y) <= 1024;
    // A picture of 320 by 320 just counts as small and becomes 640 by 640. A strip of 1100 by 20
    // has less area but is too long, so it keeps one pixel to a unit.
    const glm::vec2 pixels = glm::ceil(shape.Size * Attribute(root, "data-density", isSmall ? 2.0f : 1.0f));
    // Written as a negated "in range" so that NaN fails as well, since any comparison with it is
    // false. It must come before the conversion to whole pixels and the creation of the surface.
    if (!(pixels.x >= 1 && pixels.y >= 1 && pixels.x <= LargestSide && pixels.y <= LargestSide))
        root.Fail(fmt::format("each side must come to between 1 and {} pixels", LargestSide));
    return Sprite::Pack(shape, RasterizeSvg(svg, pixels, file));
}

} // namespace backline
