#pragma once

#include "platform/base/Fields.h"

namespace backline {

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// "#RRGGBB", "#RRGGBBAA" or a colour of the theme, each with an optional alpha factor: "night@0.6".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    glm::vec4 ToVector() const { return {R, G, B, A}; }

    bool operator==(const Color&) const = default;
    friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {std::lerp(from.R, to.R, t), std::lerp(from.G, to.G, t), std::lerp(from.B, to.B, t),
            std::lerp(from.A, to.A, t)};
}

template <>
struct FieldReader<Color> {
    static void Read(const FieldContext& context, const Markup& markup, Color& color);
};

} // namespace backline
