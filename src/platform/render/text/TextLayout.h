#pragma once

#include "platform/render/Rect.h"
#include "platform/render/text/TextStyle.h"

#include <memory>
#include <string_view>

namespace backline {

class Painter;

/// A text, shaped and broken into lines when first measured or drawn, and again only when that would come out
/// differently. It needs no GL context until `Draw`, and reuses its memory from one text to the next.
///
/// Tags: `<b>`, `<i>`, `<color=#FFC53D>` or a theme colour, `<size=60%>` or `<size=24>`, each with its closing tag;
/// `<br>`; `<sprite=N>`, one of the theme's inline sprites; `<icon=star>`, a Material Design icon.
class TextLayout {
public:
    TextLayout();
    ~TextLayout();

    /// Cheap when nothing changed, so it can be called before every use.
    void Set(std::string_view text, const TextStyle& style);

    /// The room that the text wants at its full size, when it may be `width` wide.
    glm::vec2 Measure(float width = Unbounded);
    /// The size at which it is drawn in a box.
    float FittedSize(glm::vec2 box);
    /// Keeps the drawn size at or below `largest`, as when texts side by side must match. Measures stay at full size.
    void SetLargestSize(float largest);
    /// The text without its tags.
    std::string_view PlainText();
    int CharacterCount();

    /// The caret before a byte of the plain text, as a rectangle without width.
    Rect CaretAt(const Rect& box, std::size_t byte);
    /// The box around the lines that are drawn in a box, from the foot of their capitals' reach to the top.
    Rect LinesRect(const Rect& box);
    /// The byte of the plain text whose caret is nearest to a point.
    std::size_t ByteAt(const Rect& box, glm::vec2 point);

    void Draw(Painter& painter, const Rect& box, const TextPaint& paint);

    static constexpr float Unbounded = 1e6f;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace backline
