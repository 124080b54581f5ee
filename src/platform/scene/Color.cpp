/*
 * Turns colour text into a `Color`. The field reader trims the markup's text and `Color::Parse`
 * takes it apart: a factor after the last `@` is split off first, then the rest is read as hex
 * digits or looked up in the theme.
 */
#include "platform/scene/Color.h"

#include "platform/scene/Theme.h"

namespace backline {
namespace {

std::optional<Color> ParseHex(std::string_view digits) {
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits gain an opaque alpha byte, so FF8000 becomes FF8000FF and both lengths share the
    // shifts below.
    if (digits.size() == 6)
        bits = bits << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (const auto at = text.rfind('@'); at != std::string_view::npos) {
        const auto color = Parse(text.substr(0, at));
        const auto alpha = ParseNumber<float>(text.substr(at + 1));
        return color && alpha ? std::optional(color->WithAlpha(color->A * *alpha)) : std::nullopt;
    }
    if (text.starts_with('#'))
        return ParseHex(text.substr(1));
    const Markup* named = Theme::Find("Color", text);
    return named ? Parse(named->TextOf("value")) : std::nullopt;
}

void FieldReader<Color>::Read(const FieldContext&, const Markup& markup, Color& color) {
    const auto parsed = Color::Parse(Trim(markup.Text));
    if (!parsed)
        detail::FailField(markup, "#RRGGBB or a colour of the theme");
    color = *parsed;
}

} // namespace backline
