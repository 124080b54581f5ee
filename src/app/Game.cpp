/*
 * Assembles the game in one process and steps it frame by frame. The constructor claims the data
 * folder, settles which backend to use and opens the first scene. Every path that draws calls
 * OpenWindow first, which makes the window and the pipeline together, so an offscreen game has
 * neither until then.
 */
#include "app/Game.h"

#include "app/FirstScene.h"
#include "app/FramePacer.h"
#include "model/user/AppModel.h"
#include "platform/base/DiskReserve.h"
#include "platform/base/Files.h"
#include "platform/input/SdlInput.h"
#include "platform/net/Http.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "platform/sdk/backend/BackendClient.h"
#include "server/Server.h"
#include "ui/views/ViewInit.h"

#include <malloc.h>

namespace backline {
namespace {

/// Left alone, the allocator raises these limits with each large block that is freed, and then keeps the memory of
/// every decoded picture for good.
void ReturnLargeBlocksToTheSystem() {
    // Setting a limit also stops it from adjusting itself. A picture of 1024 by 1024 pixels at 4
    // bytes each takes 4 MiB, which is over the 2 MiB threshold, so it gets a mapping of its own
    // that goes back when freed.
    constexpr int Megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 2 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 16 * Megabyte);
}

} // namespace

Game::Game(const GameOptions& options) : _display(options.Display) {
    ReturnLargeBlocksToTheSystem();
    // Must come before the claim below, which asks for the directory as it is constructed.
    if (!options.DataDirectory.empty())
        SetDataDirectory(options.DataDirectory);
    _dataFolder.emplace();
    Application::SetDeveloperMode(options.Developer);
    Screen::SetSize(_display.Size);
    if (!_display.Offscreen)
        OpenWindow();

    if (options.BackendUrl.empty())
        _server =
            std::make_unique<server::Server>(server::ServerOptions{.DatabaseFile = DataDirectory() / "server.db"});
    BackendConnection::Current().Url = _server ? _server->Url() : options.BackendUrl;
    // After the database, which a small disk must have room for first.
    DiskReserve::In(DataDirectory()).Refill();
    ViewInit::Initialize();
    OpenFirstScene(options.Scene);
}

Game::~Game() = default;

Game::Ending::~Ending() {
    Application::Shutdown();
    Http::Shutdown();
    UserThread::Dispose();
    AppModel::Dispose();
}

void Game::WarmUp() {
    OpenWindow();
    _pipeline->WarmUp();
}

void Game::Run() {
    WarmUp();
    FramePacer pacer;
    while (!_window->WasClosed()) {
        // The wait comes first, so that a frame acts on the freshest input.
        const double seconds = pacer.Wait(Application::TargetFrameRate());
        _window->PollEvents(PostSdlEvent);
        Screen::SetSize(_window->Size());
        Application::SetFocused(_window->HasFocus());
        Application::SetPaused(_window->IsMinimized());
        // While minimized, no frame runs and game time stands still. The wait above still goes on,
        // so the first frame afterwards is not handed the whole gap.
        if (!_window->IsMinimized())
            Frame(seconds, true);
    }
}

void Game::Frame(double seconds, bool draw) {
    if (!draw)
        return Application::RunFrame(seconds);
    Application::RunFrame(seconds, [this] {
        // Drawing may have to create the window, so it precedes the use of the window below.
        Draw();
        _window->Present();
    });
}

void Game::Screenshot(const std::filesystem::path& file) {
    OpenWindow();
    _drawCalls = _pipeline->DrawWholeFrame();
    WriteFile(file, _window->Capture().EncodePng(), Durability::Rebuildable);
}

void Game::OpenWindow() {
    if (_window)
        return;
    _window = std::make_unique<Window>(_display);
    _pipeline = std::make_unique<RenderPipeline>();
    // The window's real size can differ from the one asked for, as when it fills the screen.
    Screen::SetSize(_window->Size());
}

void Game::Draw() {
    OpenWindow();
    _drawCalls = _pipeline->DrawFrame();
}

} // namespace backline
