#pragma once

#include "platform/render/text/RichText.h"

#include <span>

namespace backline {

namespace Fonts {
struct Face;
}

/// How a text is broken into lines. The width is in ems.
struct LineBreaking {
    std::optional<float> Width;
    /// A word that is too long for a line is split, in place of running over.
    bool SplitsWords = true;
};

/// Glyphs on lines. Lengths are in ems, so one shaping serves every font size.
struct ShapedText {
    struct Glyph {
        /// Null where there is no ink: a space, or a picture's place.
        const Fonts::Face* Face = nullptr;
        unsigned Index = 0;
        /// From the start of the line's baseline, y upwards.
        glm::vec2 Position{0};
        float Advance = 0;
        float Scale = 1;
        int Byte = 0;
        int Character = 0;
    };

    struct Line {
        std::size_t FirstGlyph = 0;
        std::size_t EndGlyph = 0;
        int FirstByte = 0;
        int EndByte = 0;
        float Width = 0;
        /// Below the top of the text.
        float Baseline = 0;
    };

    /// The height of a picture among letters.
    static constexpr float PictureHeight = 1.1f;

    std::vector<Glyph> Glyphs;
    std::vector<Line> Lines;
    glm::vec2 Size{0};
    float CapHeight = 0;

    void Shape(const RichText& text, const TextStyle& style, const LineBreaking& breaking);
    std::span<const Glyph> GlyphsOf(const Line& line) const;
};

} // namespace backline
