/*
 * Reveals a text by tweening its number of visible characters from zero to the full count, then
 * raises the event. Replacing or emptying the text midway kills the running reveal without the
 * event.
 */
#include "platform/animation/Typewriter.h"

#include "platform/canvas/graphics/Text.h"

namespace backline {

BACKLINE_MEMBERS(Typewriter, CharactersPerSecond, OnTextShown, ShowText, Skip);

void Typewriter::ShowText(std::string_view value) {
    Text& text = Owner().Require<Text>();
    text.SetValue(value);
    if (value.empty())
        return _reveal.Kill();

    const auto count = static_cast<float>(text.CharacterCount());
    const auto reveal = [count, text = Handle(text)](float visible) {
        text->VisibleCharacters = visible < count ? visible : -1;
    };
    // 100 characters at 50 per second take 2 s; rates below 1 count as 1.
    _reveal.To(0.0f, count, count / std::max(CharactersPerSecond, 1.0f), reveal, Ease::Linear).OnComplete([this] {
        OnTextShown.Invoke();
    });
}

void Typewriter::Check(ContentCheck&) {
    Owner().Require<Text>();
}

} // namespace backline
