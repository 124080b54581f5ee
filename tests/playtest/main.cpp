/*
 * Plays a script against the game and turns the outcome into an exit code: 0 when it ran to its
 * end, 1 when it failed, 2 when the command line was wrong. Arguments fill the options, which are
 * moved into the Playtest that the script then drives. The script comes from standard input when
 * it is named "-", and from a file otherwise.
 */
#include "playtest/Playtest.h"
#include "playtest/VisibleTree.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace backline {
namespace {

constexpr int Failed = 1;
constexpr int BadUsage = 2;

glm::ivec2 ParseSize(std::string_view text) {
    // "1280x720" splits into two sides. "1280" or "1x2x3" does not, so both sides count as 0 and
    // are refused, as a zero, a negative or an unreadable number is.
    const auto sides = Split(text, "x");
    const auto side = [&](int index) { return sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0; };
    if (side(0) <= 0 || side(1) <= 0)
        throw CLI::ValidationError("--size", "must read WIDTHxHEIGHT");
    return {side(0), side(1)};
}

int Play(PlaytestOptions options, const std::string& script) {
    // Declared outside the try, so that it still exists while the handler describes the tree.
    Playtest test(std::move(options));
    try {
        if (script == "-")
            RunScript(test, std::cin, script);
        else
            RunScriptFile(test, script);
        // Inside the try, so that what it throws fails the run like a failed step.
        test.Finish();
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\nFAILED {}\n", DescribeTree(), failure.what());
        return Failed;
    }
}

} // namespace
} // namespace backline

int main(int argc, char** argv) {
    backline::PlaytestOptions options;
    std::string script;
    CLI::App program("Plays Backline off screen, by a script (docs/playthroughs.md lists the steps).", "playtest");
    program.add_option("--data-dir", options.Launch.DataDirectory, "The player's files, in place of a fresh folder");
    program.add_option("--backend", options.Launch.BackendUrl, "A running backline-server, in place of the game's own");
    program.add_option("--scene", options.Launch.Scene, "The scene to start in");
    program.add_option("--shots", options.Shots, "Where screenshots go");
    program.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.Launch.Display.Size = backline::ParseSize(text); },
        "The screen, as 1280x720");
    program.add_flag("--developer", options.Launch.Developer, "Offer the debug menu and the level editor");
    program.add_flag("--real-time", options.RealTime, "Pace and draw every frame, as the game does");
    program.add_option("script", script, "A script, or - for standard input")->required();
    program.failure_message(CLI::FailureMessage::help);
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
        // A request for help also arrives as a ParseError, but with exit code 0. The library's
        // other codes all become 2, as does a size that ParseSize refuses.
        return program.exit(outcome) == 0 ? 0 : backline::BadUsage;
    }
    return backline::Play(std::move(options), script);
}
