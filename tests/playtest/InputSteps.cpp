#include "platform/base/Random.h"
#include "platform/canvas/controls/Selectable.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "playtest/VisibleTree.h"

namespace backline {
namespace {

/// Scripts count from the top left, as screenshots do.
glm::vec2 ReadPixel(Playtest& test, Arguments& arguments) {
    test.RunningGame();
    const double x = arguments.Number();
    return {x, Screen::Size().y - arguments.Number()};
}

Key KeyNamed(std::string_view name) {
    for (const auto& key : EnumEntries<Key>) {
        if (ToLower(key.Name) == ToLower(name))
            return key.Value;
    }
    FailStep("there is no key \"{}\"", name);
}

void MoveMouseOver(Playtest& test, const std::string& name) {
    const auto findRect = [&]() -> const LayoutRect* {
        const auto matches = FindVisible(name);
        return matches.empty() ? nullptr : matches.front()->Get<LayoutRect>();
    };
    test.WaitUntil([&] { return findRect() != nullptr; }, [] { return "it is not visible on a canvas"; });
    Input::Post(HoverEvent{findRect()->ScreenRect().Center()});
}

const StepType tap("tap", [](Playtest& test, Arguments& arguments) {
    test.Tap(arguments.NextIsNumber() ? ReadPixel(test, arguments) : WaitForTouchPoint(test, arguments.Rest()));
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
    MoveMouseOver(test, arguments.Word());
    Input::Post(WheelEvent{{0, arguments.Number()}});
    test.Step();
    Input::Post(HoverEvent{});
});

const StepType key("key", [](Playtest& test, Arguments& arguments) {
    test.RunningGame();
    const std::string chord = arguments.Word();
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

const StepType monkey("monkey", [](Playtest& test, Arguments& arguments) {
    const double count = arguments.Number();
    Random random(static_cast<std::uint64_t>(std::abs(arguments.Number())));
    const auto anywhere = [&] { return glm::vec2{random.Value(), random.Value()} * glm::vec2(Screen::Size()); };
    // Most of a screen does nothing, so most taps aim at a control.
    const auto onControl = [&] {
        auto controls = Scenes::FindAll<Selectable>();
        std::ranges::shuffle(controls, random);
        for (const Selectable* control : controls) {
            if (const auto pixel = TouchPoint(control->Owner()))
                return *pixel;
        }
        return anywhere();
    };

    test.RunningGame();
    for (int i = 0; i < count; ++i) {
        if (const float choice = random.Value(); choice < 0.8f) {
            test.Tap(choice < 0.6f ? onControl() : anywhere());
        } else {
            const glm::vec2 from = anywhere();
            const glm::vec2 to = anywhere();
            test.Drag(from, to, random.Range(0.05f, 0.4f));
        }
        test.Run(random.Range(0.0f, 0.3f));
    }
});

} // namespace
} // namespace backline
