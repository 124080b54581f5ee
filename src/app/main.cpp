/*
 * Reads the command line into the game's options, plays until the window closes, and turns the
 * outcome into an exit code: 0 for a normal end, 1 for a failure, 2 for bad usage.
 */
#include "app/Game.h"
#include "platform/render/Window.h"
#include "tools/editor/EditorSettings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    constexpr int FailedToRun = 1;
    constexpr int BadUsage = 2;

    backline::GameOptions options;
    std::string dataDirectory;
    CLI::App program("Backline: put a band together, and take it around the world.", "backline");
    program.add_option("--data-dir", dataDirectory, "Where the player's files live ($XDG_DATA_HOME/backline)")
        ->type_name("DIR");
    program.add_option("--backend", options.BackendUrl, "A running backline-server, in place of the game's own")
        ->type_name("URL");
    program.add_option("--scene", options.Scene, "The scene to start in")->type_name("NAME")->capture_default_str();
    program.add_flag("--developer", options.Developer, "Offer the debug menu and the level editor");
    program.add_flag("--fullscreen", options.Display.Fullscreen, "Fill the screen; F11 switches while playing");
    program.set_version_flag("--version", "Backline " BACKLINE_VERSION);
    program.failure_message(CLI::FailureMessage::help);
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
        // Help and version arrive here as well, with a code of 0. An unknown option has another
        // code, which becomes 2.
        return program.exit(outcome) == 0 ? 0 : BadUsage;
    }
    // Stays empty without the option, which selects the usual folder.
    options.DataDirectory = dataDirectory;
    backline::editor::EditorHost::Instance() = {.ProjectFolder = BACKLINE_SOURCES, .ListenAddress = "0.0.0.0"};

    try {
        // The game is a temporary, so it is already destroyed when the handler shows its message.
        backline::Game(options).Run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "backline: {}\n", failure.what());
        // Started from an icon, the player has no terminal to read the line on.
        backline::ShowMessageBox("Backline", failure.what());
        return FailedToRun;
    }
}
