#pragma once

#include "platform/render/text/TextStyle.h"

#include <memory>
#include <optional>
#include <vector>

namespace backline {

class Sprite;

/// A text with its tags taken out and turned into spans. What is not a well-formed tag stays as it was written.
struct RichText {
    struct Span {
        /// Where it ends in the plain text; it begins where the one before ends.
        std::size_t End = 0;
        float Scale = 1;
        bool Bold = false;
        bool Italic = false;
        std::optional<Color> Fill;
        /// Stands in place of the span's one character.
        std::shared_ptr<const Sprite> Picture;
        bool PictureTakesFill = false;
    };

    /// Always valid UTF-8.
    std::string Plain;
    std::vector<Span> Spans;
    /// A tag gave a size in units, so the spans' scales hold only for the style's size.
    bool DependsOnSize = false;

    void Parse(std::string_view text, const TextStyle& style);
    /// The last span, for a byte beyond the end.
    const Span& SpanAt(std::size_t byte) const;
};

} // namespace backline
