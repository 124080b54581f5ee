#pragma once

#include "app/DataFolder.h"
#include "platform/render/Window.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace backline {

class RenderPipeline;

namespace server {
class Server;
}

struct GameOptions {
    /// Empty for the player's usual folder.
    std::filesystem::path DataDirectory;
    /// Empty to run the server inside this process.
    std::string BackendUrl;
    std::string Scene = "Loading";
    bool Developer = false;
    WindowOptions Display;
};

/// The whole game in one process: its server, its window and its scenes. `Run` plays it; a script steps it.
class Game {
public:
    /// Loads the first scene. Throws, with one line for the player, when the game cannot start.
    explicit Game(const GameOptions& options);
    ~Game();

    /// Plays in real time until the window is closed.
    void Run();

    /// Gets the driver ready, for whoever is going to draw every frame.
    void WarmUp();
    /// One frame, `seconds` after the last. Off screen, GL is not started before something is drawn.
    void Frame(double seconds, bool draw);
    /// Draws the present state, without letting time pass, into a PNG file.
    void Screenshot(const std::filesystem::path& file);
    /// Of the last frame that was drawn.
    int DrawCalls() const { return _drawCalls; }

private:
    void OpenWindow();
    void Draw();

    std::optional<DataFolder> _dataFolder;
    WindowOptions _display;
    std::unique_ptr<Window> _window;
    std::unique_ptr<RenderPipeline> _pipeline;
    std::unique_ptr<server::Server> _server;
    int _drawCalls = 0;
    /// Ends the services, the screens and their threads while the window and the server are still there, however far
    /// the start got. Last, so that it goes first.
    struct Ending {
        ~Ending();
    } _ending;
};

} // namespace backline
