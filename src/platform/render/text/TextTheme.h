#pragma once

#include "platform/render/text/TextStyle.h"

#include <memory>

namespace backline {

class Sprite;

/// A look for text from the theme. In a template it is written as the entry's name.
///
///     <TextStyle name="title" Font="League Spartan Bold" Size="72" MinSize="44" Color="text"/>
///
/// An entry takes the fields of `TextStyle` and `TextPaint` (`Fill` as `Color`), and `from` to build on another.
struct TextTheme {
    TextStyle Style;
    TextPaint Paint;

    static std::optional<TextTheme> Find(std::string_view name);
    /// The picture of `<sprite=N>`, from the entry `<InlineSprite name="N" Sprite="..."/>`; null when there is none.
    static std::shared_ptr<Sprite> InlineSprite(int index);
};

template <>
struct FieldReader<TextTheme> {
    static void Read(const FieldContext& context, const Markup& markup, TextTheme& theme);
};

} // namespace backline
