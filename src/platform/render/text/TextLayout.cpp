/*
 * Turns a tagged string into glyphs placed in a box, through steps that run when their result is
 * first needed: parse, shape in ems, fit to a box, draw. Set decides which earlier results survive
 * a change of text or style, and the getters of the state rebuild the rest. Fit picks a size and
 * one of two shapings, unwrapped or wrapped, and records both choices in Fitted, so code that
 * scales ems by Fitted->Size has to call Fit with the same box first. Drawing, carets and hit
 * tests share Origin and therefore agree on where a line lies.
 */
#include "platform/render/text/TextLayout.h"

#include "platform/base/Global.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "platform/render/Painter.h"
#include "platform/render/gpu/Atlas.h"
#include "platform/render/text/Fonts.h"
#include "platform/render/text/ShapedText.h"

namespace backline {
namespace {

/// A box made from a text's own measure must hold it, whatever rounding has done since.
constexpr float Slack = 1.001f;

/// Glyphs are rasterised at these sizes only, so that a text that grows does not flood the atlas.
int RasterSizeFor(float pixels) {
    // The steps widen with the size: 30.4 pixels become 30, 70 become 72 and 100 become 96. The
    // caller scales the glyph to make up the difference.
    const float step = pixels <= 48 ? 1 : pixels <= 96 ? 4 : 16;
    return static_cast<int>(std::clamp(std::round(pixels / step) * step, 4.0f, 320.0f));
}

void DrawGlyph(Painter& painter, const ShapedText::Glyph& glyph, glm::vec2 pen, float em, float outline, Color color) {
    const glm::vec2 pixel = painter.PixelAt(pen);
    // The shorter side of a pixel gives the larger count, so the raster size suits the denser
    // axis.
    const float pixels = em / std::min(pixel.x, pixel.y);
    Fonts::GlyphRequest request{.Glyph = glyph.Index, .Size = RasterSizeFor(pixels)};
    // Passed in quarters of a raster pixel and capped at 1023: an outline of 2 at an em of 32,
    // rasterised at 32, gives 8.
    request.Outline = std::min(RoundToInt(outline / em * request.Size * 4), 1023);

    // Small upright letters sit exactly on the pixel grid; the fraction of their place is drawn into the glyph.
    float unit = em / request.Size;
    if (pixels >= 4 && pixels <= 48 && painter.IsUpright()) {
        const glm::vec3 projected = painter.Project({pen, 0});
        const glm::vec2 exact = glm::vec2(projected) / projected.z;
        // At an exact x of 10.4, thirds is 31, so the pen snaps to pixel 10 with phase 1. At 10.9
        // it is 33, which gives pixel 11 with phase 0.
        const float thirds = std::round(exact.x * 3);
        const glm::vec2 snapped(std::floor(thirds / 3), std::round(exact.y));
        request.Phase = std::clamp(RoundToInt(thirds - snapped.x * 3), 0, 2);
        pen += (snapped - exact) * pixel;
        // One raster pixel now covers one screen pixel, in place of being scaled from the rounded
        // raster size.
        unit = pixel.x;
    }
    const AtlasRegion& region = Fonts::PlaceGlyph(painter.Pictures(), *glyph.Face, request);
    const glm::vec2 corner = pen + glm::vec2(region.Bearing) * unit;
    painter.DrawRegion(region, {corner, corner + glm::vec2(region.Size) * unit}, color);
}

/// One coat over all the letters.
struct Coat {
    Color Paint;
    glm::vec2 Offset{0};
    float Outline = 0;
    // Lets spans use their own fill and pictures appear. The other coats use Paint for the letters
    // and leave pictures out.
    bool IsFace = false;
};

} // namespace

struct TextLayout::State {
    // Box and Largest are the inputs that the fitting was found for; Size and Wrapped are its
    // result.
    struct Fitting {
        glm::vec2 Box{0};
        float Largest = 0;
        float Size = 0;
        bool Wrapped = false;
    };
    struct Measurement {
        float Width = 0;
        glm::vec2 Size{0};
    };

    std::string Source;
    TextStyle Style;
    RichText Text;
    ShapedText Unwrapped;
    // Holds the lines in use only while Fitted->Wrapped is set, since FindFitting also tries out
    // sizes in it that it then rejects.
    ShapedText Wrapped;
    bool IsParsed = false;
    bool IsShaped = false;
    std::optional<Fitting> Fitted;
    std::optional<Measurement> Measured;
    float Largest = Unbounded;

    const RichText& Parsed() {
        if (!std::exchange(IsParsed, true))
            Text.Parse(Source, Style);
        return Text;
    }

    // Parses first, so code that reads Text directly can rely on an earlier call to this.
    const ShapedText& Natural() {
        if (!std::exchange(IsShaped, true))
            Unwrapped.Shape(Parsed(), Style, {});
        return Unwrapped;
    }

    /// The largest size at which a shaping fits. The room above the first line and below the last need not.
    float SizeToFit(const ShapedText& shaped, glm::vec2 box) const {
        // With a line height of 1.25, a shaping 2.5 ems high needs only 2.25, so a box 90 high
        // allows a size of about 40.
        const glm::vec2 needed = shaped.Size - glm::vec2(0, std::max(Style.LineHeight - 1, 0.0f));
        const glm::vec2 sizes = box * Slack / glm::max(needed, 1e-6f);
        return std::min(sizes.x, sizes.y);
    }

    Fitting FindFitting(glm::vec2 box, float largest) {
        const ShapedText& natural = Natural();
        if (Style.MinSize <= 0) {
            // At size 32, a text 20 ems wide takes 640, so a box 400 wide wraps it at about 12.5
            // ems.
            const bool wraps = Style.Wrap && natural.Size.x * largest > box.x * Slack;
            if (wraps)
                Wrapped.Shape(Text, Style, {.Width = box.x * Slack / largest});
            return {box, largest, largest, wraps};
        }

        // Wrapped where that lets it stay larger, else on one line, and never cut, which would lose what it says, as
        // a number or a name at its end. It goes below its smallest size only in a box that is too small for it.
        constexpr float Step = 0.94f;
        const float unwrappedSize = std::min(SizeToFit(natural, box), largest);
        // Tries sizes from the largest down, 6% less each time: 32, 30.08, 28.28. Once the size is
        // no larger than what one line allows, wrapping gains nothing and the loop ends.
        for (float size = largest; Style.Wrap && size > unwrappedSize; size *= Step) {
            // An unsplit word that is too long widens the shaping past the box, so SizeToFit falls
            // below this size and rejects it.
            Wrapped.Shape(Text, Style, {.Width = box.x * Slack / size, .SplitsWords = false});
            if (SizeToFit(Wrapped, box) >= size)
                return {box, largest, size, true};
        }
        return {box, largest, unwrappedSize, false};
    }

    const ShapedText& Fit(glm::vec2 box) {
        const float largest = std::min(Style.Size, Largest);
        // A box that only moves still changes size in its last digits.
        if (!Fitted || Fitted->Largest != largest || glm::distance(Fitted->Box, box) > Style.Size * 0.001f)
            Fitted = FindFitting(box, largest);
        return Fitted->Wrapped ? Wrapped : Unwrapped;
    }

    /// Where a line's baseline starts.
    glm::vec2 Origin(const Rect& box, const ShapedText& shaped, const ShapedText::Line& line) const {
        const int cell = static_cast<int>(Style.Alignment);
        // Relies on the enum running row by row in threes: Top is 1 and gives shares of 0.5 and 0,
        // BottomRight is 8 and gives 1 and 1.
        const glm::vec2 share(cell % 3 / 2.0f, cell / 3 / 2.0f);
        // Negative where the text is larger than the box; a centred text then runs over equally on
        // both sides.
        const glm::vec2 spare = box.Size() - glm::vec2(line.Width, shaped.Size.y) * Fitted->Size;
        return {box.Min.x + spare.x * share.x, box.Max.y - spare.y * share.y - line.Baseline * Fitted->Size};
    }

    void DrawCoat(Painter& painter, const Rect& box, const Coat& coat, float visibleCharacters) {
        const ShapedText& shaped = Fit(box.Size());
        const float size = Fitted->Size;
        for (const ShapedText::Line& line : shaped.Lines) {
            const glm::vec2 origin = Origin(box, shaped, line) + coat.Offset;
            // Ink can reach outside a line's advances, so two ems are added all round before the
            // line is judged out of view.
            const float margin = size * 2;
            if (!painter.IsVisible({origin - margin, origin + glm::vec2(line.Width * size, 0) + margin}))
                continue;
            for (const ShapedText::Glyph& glyph : shaped.GlyphsOf(line)) {
                const RichText::Span& span = Text.SpanAt(glyph.Byte);
                Color color = coat.Paint;
                // White leaves such a picture its own colours.
                if (coat.IsFace && span.Picture && !span.PictureTakesFill)
                    color = Color::White();
                else if (coat.IsFace && span.Fill)
                    color = *span.Fill;
                // With 3.4 visible, character 2 is at full strength, character 3 at 0.4 and
                // character 4 is skipped.
                if (visibleCharacters >= 0)
                    color.A *= Clamp01(visibleCharacters - glyph.Character);
                if (color.A <= 0)
                    continue;

                const glm::vec2 pen = origin + glyph.Position * size;
                const float em = size * glyph.Scale;
                if (glyph.Face) {
                    DrawGlyph(painter, glyph, pen, em, coat.Outline, color);
                } else if (span.Picture && coat.IsFace) {
                    const glm::vec2 extent(glyph.Advance * size, ShapedText::PictureHeight * em);
                    // Centres the picture on the capitals: with a cap height of 0.7 and an em of
                    // 32 it is 35.2 high and starts 6.4 below the baseline.
                    const glm::vec2 corner(pen.x, pen.y + (shaped.CapHeight * em - extent.y) / 2);
                    painter.DrawSprite(*span.Picture, {corner, corner + extent}, color);
                }
            }
        }
    }
};

TextLayout::TextLayout() : _state(std::make_unique<State>()) {}

// Defined here because the unique_ptr needs the complete State to delete it.
TextLayout::~TextLayout() = default;

void TextLayout::Set(std::string_view text, const TextStyle& style) {
    State& state = *_state;
    if (text == state.Source && style == state.Style)
        return;
    state.Fitted.reset();
    state.Measured.reset();
    // Storing the size first makes the next comparison ignore it. A change from 32 to 40 then
    // keeps the parse and the shaping, which is in ems, unless the parsed text depends on the
    // size.
    state.Style.Size = style.Size;
    if (text == state.Source && style == state.Style && !state.Text.DependsOnSize)
        return;
    state.Source = text;
    state.Style = style;
    state.IsParsed = false;
    state.IsShaped = false;
}

glm::vec2 TextLayout::Measure(float width) {
    State& state = *_state;
    const glm::vec2 natural = state.Natural().Size * state.Style.Size;
    if (!state.Style.Wrap || natural.x <= width * Slack)
        return natural;
    if (!state.Measured || state.Measured->Width != width) {
        // Shaping into a shared scratch leaves Wrapped intact, which the current fitting may still
        // use. Just the overall size is taken from it.
        auto& scratch = Global<ShapedText>();
        scratch.Shape(state.Text, state.Style, {.Width = width * Slack / state.Style.Size});
        state.Measured = {width, scratch.Size * state.Style.Size};
    }
    return state.Measured->Size;
}

float TextLayout::FittedSize(glm::vec2 box) {
    _state->Fit(box);
    return _state->Fitted->Size;
}

void TextLayout::SetLargestSize(float largest) {
    // Nothing is reset here, because Fit compares the limit with the one its last fitting was
    // found for.
    _state->Largest = largest;
}

std::string_view TextLayout::PlainText() {
    return _state->Parsed().Plain;
}

int TextLayout::CharacterCount() {
    // Counts the bytes that start a character, so a letter of two bytes in UTF-8 counts once.
    return static_cast<int>(std::ranges::count_if(PlainText(), StartsCharacter));
}

Rect TextLayout::CaretAt(const Rect& box, std::size_t byte) {
    const ShapedText& shaped = _state->Fit(box.Size());
    const int wanted = static_cast<int>(std::min(byte, PlainText().size()));
    // With lines starting at bytes 0, 12 and 25, byte 12 finds the line at 25 and steps back to
    // the one at 12, so a caret at a break shows on the later line. There must be a line that
    // starts at or before the byte.
    const ShapedText::Line& line =
        *std::prev(std::ranges::upper_bound(shaped.Lines, wanted, {}, &ShapedText::Line::FirstByte));
    const auto glyphs = shaped.GlyphsOf(line);
    // A byte without a glyph of its own takes the next glyph's place, or the line's end after the
    // last.
    const auto next = std::ranges::find_if(glyphs, [&](const auto& glyph) { return glyph.Byte >= wanted; });

    const float size = _state->Fitted->Size;
    const glm::vec2 middle =
        _state->Origin(box, shaped, line) +
        glm::vec2(next == glyphs.end() ? line.Width : next->Position.x, shaped.CapHeight / 2) * size;
    const glm::vec2 reach(0, size * 0.6f);
    return {middle - reach, middle + reach};
}

Rect TextLayout::LinesRect(const Rect& box) {
    if (PlainText().empty())
        return {box.Center(), box.Center()};
    const ShapedText& shaped = _state->Fit(box.Size());
    const float size = _state->Fitted->Size;
    constexpr float Far = std::numeric_limits<float>::max();
    // Starts inside out, so that the first line replaces both corners.
    Rect lines{glm::vec2(Far), glm::vec2(-Far)};
    for (const ShapedText::Line& line : shaped.Lines) {
        // As far as a caret reaches, which is about as far as the letters do.
        const glm::vec2 origin = _state->Origin(box, shaped, line);
        const float middle = origin.y + shaped.CapHeight * size / 2;
        lines = {glm::min(lines.Min, glm::vec2(origin.x, middle - size * 0.6f)),
                 glm::max(lines.Max, glm::vec2(origin.x + line.Width * size, middle + size * 0.6f))};
    }
    return lines;
}

std::size_t TextLayout::ByteAt(const Rect& box, glm::vec2 point) {
    const ShapedText& shaped = _state->Fit(box.Size());
    const float size = _state->Fitted->Size;
    // Compares heights alone, so a point above or below the text still lands on a line. There must
    // be at least one line.
    const ShapedText::Line& line = *std::ranges::min_element(shaped.Lines, {}, [&](const auto& candidate) {
        return std::abs(_state->Origin(box, shaped, candidate).y + shaped.CapHeight * size / 2 - point.y);
    });
    const float x = (point.x - _state->Origin(box, shaped, line).x) / size;
    for (const ShapedText::Glyph& glyph : shaped.GlyphsOf(line)) {
        // The middle of a glyph divides the caret before it from the one after it.
        if (x < glyph.Position.x + glyph.Advance / 2)
            return glyph.Byte;
    }
    return line.EndByte;
}

void TextLayout::Draw(Painter& painter, const Rect& box, const TextPaint& paint) {
    if (_state->Source.empty() || _state->Style.Size <= 0)
        return;
    // Painted back to front. The shadow takes the outline's width to match the outlined shape, and
    // an outline without width gets a clear colour, which the loop skips.
    const std::array<Coat, 3> coats{{
        {paint.ShadowColor, paint.ShadowOffset, paint.OutlineWidth},
        {paint.OutlineWidth > 0 ? paint.OutlineColor : Color::Clear(), {}, paint.OutlineWidth},
        {.Paint = paint.Fill.WithAlpha(1), .IsFace = true},
    }};
    const Painter::Scope scope(painter);
    // The fill's alpha fades the coats together, so the face is given an alpha of 1; otherwise it
    // would be applied to the face twice.
    painter.MultiplyAlpha(paint.Fill.A);
    for (const Coat& coat : coats) {
        if (coat.Paint.A > 0 && paint.Fill.A > 0)
            _state->DrawCoat(painter, box, coat, paint.VisibleCharacters);
    }
}

} // namespace backline
