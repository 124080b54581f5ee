#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/Color.h"

#include <string>

namespace backline {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BACKLINE_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Everything that decides where letters go. Lengths are in local units.
struct TextStyle {
    /// A family and a weight. Letters that it lacks come from Noto.
    std::string Font = "Noto Sans";
    float Size = 32;
    /// A text that does not fit its box shrinks, wrapped where that keeps it larger, and is never cut. This is the
    /// smallest size that the design gives it, which a text that holds a value keeps in every language. 0: never
    /// shrinks.
    float MinSize = 0;
    /// Times the size. Capitals stand in the middle of their line, whatever the font.
    float LineHeight = 1.25f;
    /// Times the size.
    float LetterSpacing = 0;
    TextAlignment Alignment = TextAlignment::Left;
    bool Wrap = true;
    bool Uppercase = false;
    /// Off for what a player typed.
    bool RichText = true;

    bool operator==(const TextStyle&) const = default;
};

/// How laid-out letters are coloured. Changing it costs nothing.
struct TextPaint {
    Color Fill = Color::White();
    /// In local units, outside the letters.
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();
    Color ShadowColor = Color::Clear();
    glm::vec2 ShadowOffset{0, -3};
    /// For a typewriter: how many characters show. A fraction fades the next one in; below 0, all show.
    float VisibleCharacters = -1;
};

} // namespace backline
