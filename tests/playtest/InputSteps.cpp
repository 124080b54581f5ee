/*
 * Turns script lines into touches, mouse moves, wheel turns, keys and text. Events are posted to
 * Input and followed by a Step(), so that a frame handles them before the next line. Steps that
 * name an object first wait until it can be used, which spares scripts from guessing at pauses.
 */
#include "platform/canvas/LayoutRect.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "playtest/Playtest.h"
#include "playtest/VisibleTree.h"

namespace backline {
namespace {

/// Scripts count from the top left, as screenshots do.
glm::vec2 ReadPixel(Playtest& test, Arguments& arguments) {
    test.RunningGame();
    const double x = arguments.Number();
    // The game counts y from the bottom: on a screen 720 high, a script's y of 100 becomes 620.
    return {x, Screen::Size().y - arguments.Number()};
}

// Upper and lower case make no difference. An unknown name fails the step.
Key KeyNamed(std::string_view name) {
    for (const auto& key : EnumEntries<Key>) {
        if (ToLower(key.Name) == ToLower(name))
            return key.Value;
    }
    FailStep("there is no key \"{}\"", name);
}

void WaitForScreenToOpen(Playtest& test) {
    test.WaitUntil([] { return FindVisible("DoubleTapShield").empty(); }, [] { return "a screen is still opening"; });
}

void MoveMouseOver(Playtest& test, const std::string& name) {
    // Looks the object up anew on each call instead of keeping the pointer, because frames run
    // during the waits and may move or replace it.
    const auto findRect = [&]() -> const LayoutRect* {
        const auto matches = FindVisible(name);
        return matches.empty() ? nullptr : matches.front()->Get<LayoutRect>();
    };
    test.WaitUntil([&] { return findRect() != nullptr; }, [] { return "it is not visible on a canvas"; });
    WaitForScreenToOpen(test);
    Input::Post(HoverEvent{findRect()->ScreenRect().Center()});
}

const StepType tap("tap", [](Playtest& test, Arguments& arguments) {
    // A number at the start means a pixel, which is tapped at once; anything else is a name to
    // wait for.
    test.Tap(arguments.NextIsNumber() ? ReadPixel(test, arguments) : WaitForTouchPoint(test, arguments.Rest()));
});

const StepType doubleTap("double-tap", [](Playtest& test, Arguments& arguments) {
    // Found once for both taps, so the second lands on the same pixel even if the first has
    // changed what is there.
    const glm::vec2 pixel = WaitForTouchPoint(test, arguments.Rest());
    test.Tap(pixel);
    test.Tap(pixel);
});

const StepType drag("drag", [](Playtest& test, Arguments& arguments) {
    const glm::vec2 from = ReadPixel(test, arguments);
    const glm::vec2 to = ReadPixel(test, arguments);
    test.Drag(from, to, arguments.Number());
});

const StepType hover("hover", [](Playtest& test, Arguments& arguments) {
    MoveMouseOver(test, arguments.Rest());
    test.Step();
});

const StepType wheel("wheel", [](Playtest& test, Arguments& arguments) {
    // Only one word, as the distance follows it; hover can take the whole rest of the line as a
    // name.
    MoveMouseOver(test, arguments.Word());
    Input::Post(WheelEvent{{0, arguments.Number()}});
    test.Step();
    Input::Post(HoverEvent{});
});

const StepType key("key", [](Playtest& test, Arguments& arguments) {
    WaitForScreenToOpen(test);
    const std::string chord = arguments.Word();
    // All keys of a chord go down in one frame and come up in the next, so the game sees them held
    // together.
    for (const auto action : {KeyAction::Press, KeyAction::Release}) {
        for (const auto name : Split(chord, "+"))
            Input::Post(KeyEvent{KeyNamed(name), action});
        test.Step();
    }
});

const StepType type("type", [](Playtest& test, Arguments& arguments) {
    test.RunningGame();
    Input::Post(TextEvent{arguments.Rest()});
    test.Step();
});

} // namespace
} // namespace backline
