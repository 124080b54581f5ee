#pragma once

#include "platform/canvas/CanvasElement.h"
#include "platform/scene/Color.h"

namespace backline {

/// A style of the theme, written as its name: `<Style name="title" Size="72" …/>` gives values to a graphic's fields.
struct ThemeStyle {
    const Markup* Entry = nullptr;
};

template <>
struct FieldReader<ThemeStyle> {
    static void Read(const FieldContext& context, const Markup& markup, ThemeStyle& style);
};

/// Anything on a canvas that has a colour.
class Graphic : public CanvasElement {
    BACKLINE_TYPE(CanvasElement);

public:
    backline::Color Color;

    /// A template's other fields are laid over it.
    void SetStyle(ThemeStyle style);
};

} // namespace backline
