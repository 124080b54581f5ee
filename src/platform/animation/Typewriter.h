#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace backline {

/// Reveals the `Text` of its object letter by letter.
class Typewriter : public Component {
    BACKLINE_TYPE(Component);

public:
    float CharactersPerSecond = 50;
    /// The last letter has appeared, or the reveal was skipped.
    Event<> OnTextShown;

    /// An empty text clears what shows, and is never reported as shown.
    void ShowText(std::string_view value);
    void Skip() { _reveal.Complete(); }

    void Check(ContentCheck& check) override;

private:
    Tween _reveal;
};

} // namespace backline
