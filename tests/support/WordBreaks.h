#pragma once

#include "platform/render/text/ShapedText.h"

#include <fmt/format.h>
#include <glib.h>

#include <string>
#include <vector>

namespace backline {

/// The Korean words that a text breaks across lines, although each would fit on a line of its own, with the width in
/// ems at which it does. Every width that the text wraps in is tried, down to a line of two syllables, since a line
/// break depends on the width in ems alone. Korean is read broken at its spaces; a word is what stands between two.
inline std::vector<std::string> KoreanWordsBrokenThatFit(std::string_view source, const TextStyle& style) {
    RichText text;
    text.Parse(source, style);
    ShapedText natural;
    ShapedText wrapped;
    natural.Shape(text, style, {});

    const std::string& plain = text.Plain;
    const auto isSpace = [&](std::size_t byte) { return g_unichar_isspace(g_utf8_get_char(plain.data() + byte)); };
    const auto previous = [&](std::size_t byte) {
        return static_cast<std::size_t>(g_utf8_prev_char(plain.data() + byte) - plain.data());
    };
    const auto isKorean = [](const std::string& word) {
        for (const char* letter = word.c_str(); *letter; letter = g_utf8_next_char(letter)) {
            if (g_unichar_get_script(g_utf8_get_char(letter)) == G_UNICODE_SCRIPT_HANGUL)
                return true;
        }
        return false;
    };
    const auto naturalWidth = [&](std::size_t begin, std::size_t end) {
        float width = 0;
        for (const ShapedText::Glyph& glyph : natural.Glyphs) {
            if (glyph.Byte >= static_cast<int>(begin) && glyph.Byte < static_cast<int>(end))
                width += glyph.Advance;
        }
        return width;
    };

    std::vector<std::string> broken;
    for (float width = 1.5f; width < natural.Size.x; width += 0.5f) {
        wrapped.Shape(text, style, {.Width = width});
        for (const ShapedText::Line& line : wrapped.Lines) {
            const auto at = static_cast<std::size_t>(line.FirstByte);
            if (at == 0 || at >= plain.size() || isSpace(at) || isSpace(previous(at)))
                continue;
            std::size_t begin = at;
            while (begin > 0 && !isSpace(previous(begin)))
                begin = previous(begin);
            std::size_t end = at;
            while (end < plain.size() && !isSpace(end))
                end = g_utf8_next_char(plain.data() + end) - plain.data();
            const std::string word = plain.substr(begin, end - begin);
            if (isKorean(word) && naturalWidth(begin, end) <= width)
                broken.push_back(fmt::format("{} at {} ems", word, width));
        }
    }
    return broken;
}

} // namespace backline
