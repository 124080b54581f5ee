#include "platform/canvas/pointer/HitTest.h"
#include "platform/render/Screen.h"
#include "playtest/Playtest.h"
#include "playtest/VisibleTree.h"

namespace backline {
namespace {

/// Longer than any pause between two steps of a tutorial, such as the globe's flight.
constexpr int QuietFrames = 180;

bool Shows(std::string_view name) {
    return !FindVisible(name).empty();
}

/// Where a finger would answer the line or the step that is showing.
std::optional<glm::vec2> Prompt() {
    for (const auto* name : {"Story/Speech/Next", "TutorialStep/Onward", "TutorialStep/Window"}) {
        for (Object* prompt : FindVisible(name)) {
            if (const auto pixel = TouchPoint(*prompt))
                return pixel;
        }
    }
    return std::nullopt;
}

bool IsPromptComing() {
    const Object* hit = HitTest(glm::vec2(Screen::Size()) / 2.0f);
    return Shows("Story/Speech") || Shows("Curtain") || (hit && hit->Name == "TutorialStep");
}

/// False once no prompt has been on its way for a while, or a concert has opened.
bool WaitForPrompt(Playtest& test) {
    const bool wasInConcert = Shows("RhythmGame");
    int quiet = 0;
    test.WaitUntil(
        [&] {
            quiet = IsPromptComing() ? 0 : quiet + 1;
            return Prompt() || quiet >= QuietFrames || (!wasInConcert && Shows("RhythmGame"));
        },
        [] { return "a dialogue or a tutorial's step is showing, but takes no touch"; });
    return Prompt().has_value();
}

const StepType followTutorial("follow-tutorial", [](Playtest& test, Arguments& arguments) {
    test.RunningGame();
    if (arguments.NextIsNumber()) {
        for (double left = arguments.Number(); left > 0; --left) {
            test.WaitUntil([] { return Prompt().has_value(); }, [] { return "no dialogue or tutorial's step came"; });
            test.Tap(*Prompt());
        }
        return;
    }
    while (WaitForPrompt(test))
        test.Tap(*Prompt());
});

} // namespace
} // namespace backline
