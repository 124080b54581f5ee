/*
 * Builds text looks from the theme's markup entries and resolves the sprites that a text refers to
 * by number. Find starts from default values and lets ReadEntry lay a chain of entries over them,
 * base first. The field reader goes through the same lookup, but treats a missing style as an
 * error where Find returns nothing.
 */
#include "platform/render/text/TextTheme.h"

#include "platform/render/Sprite.h"
#include "platform/scene/Theme.h"

namespace backline {
namespace {

void ReadEntry(const Markup& entry, TextTheme& theme, int depth) {
    // Bounds the recursion, so two entries that build on each other end in an error: an entry
    // reached at depth 8 may not have a base.
    constexpr int DeepestChain = 8;
    if (const Markup* from = entry.Find("from")) {
        const Markup* base = Theme::Find("TextStyle", from->Text);
        if (!base || depth == DeepestChain)
            from->Fail(fmt::format("the text style \"{}\" is missing, or builds on itself", from->Text));
        // The base is read before the entry's own fields, so that these overwrite what it set.
        ReadEntry(*base, theme, depth + 1);
    }

    const FieldContext context;
    auto& [style, paint] = theme;
    std::string name;
    FieldMap fields(context, entry);
    // Neither is stored in the theme; they are named here so that RefuseUnknown accepts them.
    fields("name", name)("from", name);
    fields("Font", style.Font)("Size", style.Size)("MinSize", style.MinSize)("LineHeight", style.LineHeight);
    fields("LetterSpacing", style.LetterSpacing)("Alignment", style.Alignment)("Wrap", style.Wrap);
    fields("Uppercase", style.Uppercase)("RichText", style.RichText);
    fields("Color", paint.Fill)("OutlineWidth", paint.OutlineWidth)("OutlineColor", paint.OutlineColor);
    fields("ShadowColor", paint.ShadowColor)("ShadowOffset", paint.ShadowOffset);
    fields.RefuseUnknown();
}

} // namespace

std::optional<TextTheme> TextTheme::Find(std::string_view name) {
    const Markup* entry = Theme::Find("TextStyle", name);
    if (!entry)
        return std::nullopt;
    TextTheme theme;
    ReadEntry(*entry, theme, 0);
    return theme;
}

std::shared_ptr<Sprite> TextTheme::InlineSprite(int index) {
    const Markup* entry = Theme::Find("InlineSprite", std::to_string(index));
    // An entry that is absent gives null, so the caller must check.
    return entry ? Sprite::Find(entry->TextOf("Sprite")) : nullptr;
}

void FieldReader<TextTheme>::Read(const FieldContext&, const Markup& markup, TextTheme& theme) {
    const auto found = TextTheme::Find(markup.Text);
    if (!found)
        markup.Fail(fmt::format("{}: the theme has no text style \"{}\"", markup.Name, markup.Text));
    theme = *found;
}

} // namespace backline
