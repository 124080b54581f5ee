/*
 * Joins a string and its style to a TextLayout, which measures and draws them. Shaped hands over
 * the current string and style before each measure or draw, so setters need only store them.
 * Colours, outline and shadow go along at draw time and need no new layout.
 */
#include "platform/canvas/graphics/Text.h"

#include "platform/scene/Prefab.h"

namespace backline {

/// Keeps the rounding of a layout from making a box that fits a hair too small.
constexpr float Slack = 0.01f;

BACKLINE_MEMBERS(Text, OutlineWidth, OutlineColor, ShadowColor, ShadowOffset, VisibleCharacters, Value, SetValue,
                 SetStyle, Size, SetSize, SetMinSize, SetFont, SetAlign, SetLineHeight, SetLetterSpacing, SetWrap,
                 SetUppercase, SetRichText);

static const ObjectShorthand shorthand("Text", {"style"});

Text::Text() {
    if (const auto body = TextTheme::Find("body"))
        SetStyle(*body);
}

void Text::SetValue(std::string_view value) {
    if (value == _value)
        return;
    _value = value;
    MarkDirty();
}

void Text::SetStyle(const TextTheme& style) {
    // Marks the layout dirty only if the text style differs; the paint below never does.
    Change(_style, style.Style);
    Color = style.Paint.Fill;
    OutlineWidth = style.Paint.OutlineWidth;
    OutlineColor = style.Paint.OutlineColor;
    ShadowColor = style.Paint.ShadowColor;
    ShadowOffset = style.Paint.ShadowOffset;
}

void Text::SetAlign(Anchors align) {
    // Each axis snaps to 0, 1 or 2. An align of (0.5, 1) gives (1, 2) and index 1, the top middle,
    // so TextAlignment must run row by row from the top left.
    const glm::ivec2 third = glm::round(glm::clamp(align.Min, 0.0f, 1.0f) * 2.0f);
    _style.Alignment = static_cast<TextAlignment>((2 - third.y) * 3 + third.x);
}

TextLayout& Text::Shaped() {
    _shaped.Set(_value, _style);
    return _shaped;
}

float Text::ContentWidth() {
    return std::ceil(Shaped().Measure().x);
}

float Text::ContentHeight(float width) {
    // The same slack as in DrawnBox, so that lines wrap alike when measured and when drawn.
    return std::ceil(Shaped().Measure(width + Slack).y);
}

Rect Text::DrawnBox() {
    Rect box = Layout().ContentRect();
    box.Max += Slack;
    return box;
}

Rect Text::LinesRect() {
    return Shaped().LinesRect(DrawnBox());
}

void Text::Draw(Painter& painter) {
    if (_value.empty())
        return;
    Shaped().Draw(painter, DrawnBox(),
                  {Color, OutlineWidth, OutlineColor, ShadowColor, ShadowOffset, VisibleCharacters});
}

} // namespace backline
