/*
 * Shapes a parsed text with Pango and reads the result into glyphs and lines measured in ems.
 * `LayOut` loads the shared layout with the text, its attributes and a width, and `Read` copies
 * out what is needed before another text borrows the layout. When lines have a width, Korean words
 * and numbers beside pictures are first marked as unbreakable. If words may be split, the marked
 * ones that prove too wide are released and the text is laid out a second time.
 */
#include "platform/render/text/ShapedText.h"

#include "platform/render/Sprite.h"
#include "platform/render/text/Fonts.h"

#include <pango/pango.h>

namespace backline {
namespace {

constexpr float UnitsPerEm = Fonts::ShapingSize * PANGO_SCALE;

// One em is 64 * 1024 = 65536 units. The limit of 10000 ems keeps the product within an int, and
// rounding up keeps a width from falling just short of its text.
int ToUnits(float ems) {
    constexpr float Widest = 10000;
    return static_cast<int>(std::ceil(std::clamp(ems, -Widest, Widest) * UnitsPerEm));
}

/// Devanagari hangs from one unbroken headline, which letter spacing would cut to pieces.
bool HasJoinedLetters(const std::string& text) {
    for (const char* letter = text.c_str(); *letter; letter = g_utf8_next_char(letter)) {
        if (g_unichar_get_script(g_utf8_get_char(letter)) == G_UNICODE_SCRIPT_DEVANAGARI)
            return true;
    }
    return false;
}

/// Bytes that no line parts, from the first to past the last.
struct Unbroken {
    int Begin = 0;
    int End = 0;
};

/// Korean is written with spaces between its words and read broken only there, where Pango would break between any
/// two syllables. These are the words between spaces that hold Hangul, with whatever Latin letters, digits or marks
/// are written onto them.
std::vector<Unbroken> KoreanWords(const std::string& text) {
    std::vector<Unbroken> words;
    const char* word = nullptr;
    bool isKorean = false;
    // The final zero counts as a space, so the last word is closed before the return.
    for (const char* letter = text.c_str();; letter = g_utf8_next_char(letter)) {
        const gunichar character = g_utf8_get_char(letter);
        if (character == 0 || g_unichar_isspace(character)) {
            if (word && isKorean)
                words.push_back({static_cast<int>(word - text.c_str()), static_cast<int>(letter - text.c_str())});
            word = nullptr;
            isKorean = false;
            if (character == 0)
                return words;
        } else {
            word = word ? word : letter;
            isKorean |= g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL;
        }
    }
}

/// A number and the picture that stands beside it, as in a price, are read as one: no line parts them, whether a
/// space lies between or not. These are the bytes from the number's nearest digit to the picture's far side.
std::vector<Unbroken> NumbersWithPictures(const RichText& text) {
    const char* const plain = text.Plain.c_str();
    const auto offset = [&](const char* letter) { return static_cast<int>(letter - plain); };
    const auto isDigit = [](const char* letter) { return g_unichar_isdigit(g_utf8_get_char(letter)); };
    std::vector<Unbroken> groups;
    std::size_t begin = 0;
    for (const RichText::Span& span : text.Spans) {
        if (span.Picture && span.End > begin) {
            // In a text of "5", a space and a picture, the picture takes bytes 2 to 5 and the
            // group runs from 0 to 5. Only spaces are skipped, so a line break keeps the two
            // apart.
            const char* before = plain + begin;
            while (before > plain && *g_utf8_prev_char(before) == ' ')
                before = g_utf8_prev_char(before);
            if (before > plain && isDigit(g_utf8_prev_char(before)))
                groups.push_back({offset(g_utf8_prev_char(before)), static_cast<int>(span.End)});

            const char* after = plain + span.End;
            while (*after == ' ')
                ++after;
            if (*after && isDigit(after))
                groups.push_back({static_cast<int>(begin), offset(g_utf8_next_char(after))});
        }
        begin = span.End;
    }
    return groups;
}

void SetAttributes(PangoLayout& layout, const RichText& text, const TextStyle& style, std::span<const Unbroken> whole) {
    const std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)> list(pango_attr_list_new(),
                                                                                pango_attr_list_unref);
    // Without a range of its own, the attribute covers the whole text.
    if (style.LetterSpacing != 0 && !HasJoinedLetters(text.Plain))
        pango_attr_list_insert(list.get(), pango_attr_letter_spacing_new(ToUnits(style.LetterSpacing)));
    for (const Unbroken& word : whole) {
        PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
        unbroken->start_index = word.Begin;
        unbroken->end_index = word.End;
        pango_attr_list_insert(list.get(), unbroken);
    }

    std::size_t begin = 0;
    for (const RichText::Span& span : text.Spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = begin;
            attribute->end_index = span.End;
            pango_attr_list_insert(list.get(), attribute);
        };
        if (span.Scale != 1)
            add(pango_attr_scale_new(span.Scale));
        if (span.Bold)
            add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (span.Italic)
            add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (span.Picture) {
            const glm::vec2 size = span.Picture->Size();
            // The box has a width but no height, since `Read` works out line heights itself. A
            // picture twice as wide as it is high takes twice `PictureHeight`, times the span's
            // scale.
            const PangoRectangle room{.width = ToUnits(ShapedText::PictureHeight * span.Scale * size.x / size.y)};
            add(pango_attr_shape_new(&room, &room));
        }
        begin = span.End;
    }
    // The layout takes its own reference, so the list can be released here.
    pango_layout_set_attributes(&layout, list.get());
}

PangoLayout& LayOut(const RichText& text, const TextStyle& style, const LineBreaking& breaking,
                    std::span<const Unbroken> whole) {
    PangoLayout& layout = Fonts::SharedLayout();
    // The text before may have left its own font, attributes, width and wrapping in the layout, so
    // all of them are set anew.
    pango_layout_set_font_description(&layout, Fonts::FindTypeface(style.Font).Description);
    pango_layout_set_text(&layout, text.Plain.data(), static_cast<int>(text.Plain.size()));
    SetAttributes(layout, text, style, whole);
    // Pango takes -1 as no limit, so a width of zero or less becomes one unit instead.
    pango_layout_set_width(&layout, breaking.Width ? std::max(ToUnits(*breaking.Width), 1) : -1);
    pango_layout_set_wrap(&layout, breaking.SplitsWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    return layout;
}

/// Appends a run's glyphs, and moves the pen past them.
void AddRun(std::vector<ShapedText::Glyph>& glyphs, const PangoGlyphItem& run, const RichText& text, float& pen) {
    const PangoItem& item = *run.item;
    const char* letters = text.Plain.data() + item.offset;
    // Counted once for the run, so that each glyph below counts only from the run's start.
    const long charactersBefore = g_utf8_pointer_to_offset(text.Plain.data(), letters);

    for (int index = 0; index < run.glyphs->num_glyphs; ++index) {
        const PangoGlyphInfo& info = run.glyphs->glyphs[index];
        const int cluster = run.glyphs->log_clusters[index];
        // Spaces, empty glyphs and characters that no font has get a null face but stay in the
        // list, because their advance and byte still count.
        const bool hasInk = item.analysis.font && info.glyph != PANGO_GLYPH_EMPTY &&
                            !(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) && letters[cluster] != ' ';
        const float advance = info.geometry.width / UnitsPerEm;
        // Pango's y offsets point down and these positions up, hence the sign.
        glyphs.push_back({
            .Face = hasInk ? &Fonts::FaceOf(*item.analysis.font) : nullptr,
            .Index = info.glyph,
            .Position = {pen + info.geometry.x_offset / UnitsPerEm, -info.geometry.y_offset / UnitsPerEm},
            .Advance = advance,
            .Scale = text.SpanAt(item.offset + cluster).Scale,
            .Byte = item.offset + cluster,
            .Character = static_cast<int>(charactersBefore + g_utf8_pointer_to_offset(letters, letters + cluster)),
        });
        pen += advance;
    }
}

/// Takes the glyphs and lines of a layout.
void Read(ShapedText& shaped, PangoLayout& layout, const RichText& text, const TextStyle& style) {
    shaped.Glyphs.clear();
    shaped.Lines.clear();
    shaped.Size = {};
    shaped.CapHeight = Fonts::FindTypeface(style.Font).CapHeight;

    for (GSList* node = pango_layout_get_lines_readonly(&layout); node; node = node->next) {
        const auto& source = *static_cast<const PangoLayoutLine*>(node->data);
        ShapedText::Line line{.FirstGlyph = shaped.Glyphs.size(),
                              .FirstByte = source.start_index,
                              .EndByte = source.start_index + source.length};
        // `AddRun` takes the line's width as its pen, which ends as the sum of the advances.
        for (GSList* run = source.runs; run; run = run->next)
            AddRun(shaped.Glyphs, *static_cast<const PangoGlyphItem*>(run->data), text, line.Width);
        line.EndGlyph = shaped.Glyphs.size();

        // The style alone sets a line's height: a fallback font's own would make lines jump.
        const auto glyphs = shaped.GlyphsOf(line);
        // The largest scale on the line sets its height; an empty line takes 1.
        const float scale = glyphs.empty() ? 1 : std::ranges::max(glyphs, {}, &ShapedText::Glyph::Scale).Scale;
        // Centres the capitals in the line. With a line height of 1.2 and capitals of 0.7, the
        // baseline lies 0.95 below the line's top, which leaves 0.25 free above the capitals and
        // below them.
        line.Baseline = shaped.Size.y + (style.LineHeight + shaped.CapHeight) * scale / 2;
        shaped.Size = {std::max(shaped.Size.x, line.Width), shaped.Size.y + style.LineHeight * scale};
        shaped.Lines.push_back(line);
    }
}

} // namespace

void ShapedText::Shape(const RichText& text, const TextStyle& style, const LineBreaking& breaking) {
    std::vector<Unbroken> whole;
    // Only a width makes lines wrap, so without one there is nothing to hold together.
    if (breaking.Width) {
        whole = KoreanWords(text.Plain);
        std::ranges::copy(NumbersWithPictures(text), std::back_inserter(whole));
    }
    Read(*this, LayOut(text, style, breaking, whole), text, style);
    // Without leave to split, a word that is too wide stays whole. Past this test `Width` is set,
    // as `whole` is filled only then.
    if (!breaking.SplitsWords || whole.empty())
        return;

    // A word that is wider than the line on its own is split after all, as any other word would be.
    const auto isTooWide = [&](const Unbroken& word) {
        float width = 0;
        // Glyphs are picked by their byte, on whichever line they fell.
        for (const Glyph& glyph : Glyphs)
            width += glyph.Byte >= word.Begin && glyph.Byte < word.End ? glyph.Advance : 0;
        return width > *breaking.Width;
    };
    // The second reading replaces the first, and the groups that fit stay unbroken in it.
    if (std::erase_if(whole, isTooWide) > 0)
        Read(*this, LayOut(text, style, breaking, whole), text, style);
}

std::span<const ShapedText::Glyph> ShapedText::GlyphsOf(const Line& line) const {
    // A view into `Glyphs`, valid until the next `Shape`.
    return std::span(Glyphs).subspan(line.FirstGlyph, line.EndGlyph - line.FirstGlyph);
}

} // namespace backline
