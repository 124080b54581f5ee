#pragma once

#include "platform/canvas/graphics/Graphic.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/TextTheme.h"

namespace backline {

/// A text inside its rectangle's padding. It wraps, then shrinks, and is never cut (`TextStyle::MinSize`).
/// `TextLayout` lists the tags that it may hold.
class Text : public Graphic {
    BACKLINE_TYPE(Graphic);

public:
    Text();

    float OutlineWidth = 0;
    backline::Color OutlineColor = backline::Color::Black();
    backline::Color ShadowColor = backline::Color::Clear();
    glm::vec2 ShadowOffset{0, -3};
    /// For a typewriter: how many characters show. A fraction fades the next one in; below 0, all show.
    float VisibleCharacters = -1;

    const std::string& Value() const { return _value; }
    void SetValue(std::string_view value);
    /// Sets the colours and everything below. A template's other fields are laid over it.
    void SetStyle(const TextTheme& style);
    const TextStyle& Style() const { return _style; }
    /// The font size.
    float Size() const { return _style.Size; }
    void SetSize(float size) { Change(_style.Size, size); }
    float MinSize() const { return _style.MinSize; }
    void SetMinSize(float size) { Change(_style.MinSize, size); }
    /// The size at which it is drawn, once laid out.
    float FittedSize() { return Shaped().FittedSize(DrawnBox().Size()); }
    /// Keeps the drawn size at or below this, so that it can match the texts beside it. It changes no measure.
    void SetLargestSize(float largest) { _shaped.SetLargestSize(largest); }
    void SetFont(const std::string& font) { Change(_style.Font, font); }
    void SetAlign(Anchors align);
    void SetLineHeight(float factor) { Change(_style.LineHeight, factor); }
    void SetLetterSpacing(float factor) { Change(_style.LetterSpacing, factor); }
    void SetWrap(bool wrap) { Change(_style.Wrap, wrap); }
    void SetUppercase(bool uppercase) { Change(_style.Uppercase, uppercase); }
    /// Off for what a player typed.
    void SetRichText(bool rich) { Change(_style.RichText, rich); }

    /// Without its tags.
    int CharacterCount() { return Shaped().CharacterCount(); }
    TextLayout& Shaped();
    /// Where its lines are drawn, in its own plane.
    Rect LinesRect();

    float ContentWidth() override;
    float ContentHeight(float width) override;
    bool CanShrink() const override { return true; }
    void Draw(Painter& painter) override;

private:
    Rect DrawnBox();
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            MarkDirty();
        }
    }

    std::string _value;
    TextStyle _style;
    TextLayout _shaped;
};

} // namespace backline
