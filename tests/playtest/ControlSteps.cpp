/*
 * Registers the script steps that steer the run itself: launch settings, time, network, pausing
 * and debug options. Each StepType constant ties a word to a handler when the program starts, and
 * the handler takes its arguments from the line in order. Some steps only write to the launch
 * settings, while those that act on a live game ask for it through RunningGame() first. Steps that
 * change the game's surroundings end with Step(), so that a frame has seen the change before the
 * next line runs.
 */
#include "platform/base/Clock.h"
#include "platform/net/Http.h"
#include "platform/scene/Application.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/debug/DebugOptions.h"
#include "playtest/Playtest.h"

namespace backline {
namespace {

// Keeps negative durations out of the steps that wait; zero passes. The unit is up to the caller:
// run and minimize use the number as seconds, stall and network divide it by 1000.
double Duration(Arguments& arguments) {
    const double duration = arguments.Number();
    if (duration < 0)
        FailStep("time does not go back");
    return duration;
}

const StepType patience("patience", [](Playtest&, Arguments& arguments) {
    // Rounded to whole seconds, so 2.5 becomes 3 and 0.4 becomes 0.
    BackendConnection::Current().ExtraPatience = std::chrono::seconds(std::lround(arguments.Number()));
});

const StepType scene("scene", [](Playtest& test, Arguments& arguments) { test.Launch().Scene = arguments.Word(); });

void CheckScreen(std::string_view screen) {
    const auto sides = Split(screen, "x");
    // "1280x720" splits into two integers and passes; "1280", "1280x720x2" and "1280xhigh" fail.
    if (sides.size() != 2 || !ParseNumber<int>(sides[0]) || !ParseNumber<int>(sides[1]))
        FailStep("\"{}\" is no screen: give WIDTHxHEIGHT", screen);
}

// Read by the build, which plays the script once on each screen. Here it only checks what it says.
const StepType screens("screens", [](Playtest&, Arguments& arguments) {
    while (!arguments.IsEmpty())
        CheckScreen(arguments.Word());
});

// Read by the build too, which plays the script once more in each of those languages, on 1280x720 or the screen
// after an @.
const StepType languages("languages", [](Playtest&, Arguments& arguments) {
    while (!arguments.IsEmpty()) {
        const std::string played = arguments.Word();
        const auto parts = Split(played, "@");
        // "pt@1024x600" splits into a language and a screen, "de" into a language alone. A second
        // @ makes three parts and fails.
        if (!sdk::Device::LanguageName(parts[0]) || parts.size() > 2)
            FailStep("\"{}\" is no language of the game: give its two letters, as de, or them on a screen, as "
                     "pt@1024x600",
                     played);
        if (parts.size() == 2)
            CheckScreen(parts[1]);
    }
});

const StepType developer("developer", [](Playtest& test, Arguments&) { test.Launch().Developer = true; });

const StepType run("run", [](Playtest& test, Arguments& arguments) { test.Run(Duration(arguments)); });

const StepType repeat("repeat", [](Playtest& test, Arguments& arguments) {
    // The fraction is cut off, so 2.9 repeats twice, and a count of zero or less runs nothing.
    const int count = static_cast<int>(arguments.Number());
    // The rest of the line is a whole step of its own. It is handed to RunLine as text in each
    // round, so its arguments are read afresh every time.
    const std::string step = arguments.Rest();
    for (int i = 0; i < count; ++i)
        RunLine(test, step);
});

const StepType stall("stall", [](Playtest& test, Arguments& arguments) {
    test.RunningGame();
    test.Stall(Duration(arguments) / 1000);
});

const StepType skip("skip", [](Playtest& test, Arguments& arguments) {
    test.RunningGame();
    // The clock jumps in one go, with no frames for the time between; the step after it is the
    // first to see the new time.
    Clock::Skip(FromSeconds(arguments.Number()));
    test.Step();
});

const StepType network("network", [](Playtest& test, Arguments& arguments) {
    test.RunningGame();
    // The two words are tried before a number is read. "network 200" therefore ends in the last
    // branch, with a latency of 0.2.
    if (arguments.Take("up"))
        Http::Simulate({});
    else if (arguments.Take("down"))
        Http::Simulate({.IsOffline = true});
    else
        Http::Simulate({.Latency = Duration(arguments) / 1000});
});

const StepType minimize("minimize", [](Playtest& test, Arguments& arguments) {
    test.RunningGame();
    // As in the real window, no frame runs meanwhile.
    Application::SetPaused(true);
    // The time has to pass between pausing and resuming, so that the game meets it as time spent
    // away.
    Clock::Skip(FromSeconds(Duration(arguments)));
    Application::SetPaused(false);
    test.Step();
});

const StepType debug("debug", [](Playtest& test, Arguments& arguments) {
    test.RunningGame();
    const DebugOption* option = DebugOptions::Find(arguments.Word());
    if (!option)
        FailStep("there is no such debug option");
    // A button is pressed and takes no value. Any other kind gets the whole rest of the line,
    // which may contain spaces.
    if (option->Kind == DebugOptionKind::Button)
        option->Press();
    else if (const std::string value = arguments.Rest(); !option->Set(value))
        FailStep("the option does not take \"{}\"", value);
    test.Step();
});

} // namespace
} // namespace backline
