#pragma once

#include "platform/render/Bitmap.h"

#include <functional>
#include <memory>
#include <string>

union SDL_Event;

namespace backline {

struct WindowOptions {
    glm::ivec2 Size{1280, 720};
    bool Fullscreen = false;
    /// Draws into memory, and needs no display.
    bool Offscreen = false;
};

/// Shows the message in a box of its own, and waits until the player closes it. Nothing when there is no display.
void ShowMessageBox(const std::string& title, const std::string& message);

/// The game's window and its GL ES 3 context, which stays current for as long as it lives.
class Window {
public:
    /// Sized to fit the display's usable area, frame included. Throws InvalidOperation with one line for the player, as
    /// when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// In pixels.
    glm::ivec2 Size() const;
    bool IsMinimized() const;
    bool HasFocus() const;
    bool WasClosed() const;

    /// Hands every waiting event on, but for F11, which switches full screen.
    void PollEvents(const std::function<void(const SDL_Event&)>& handler);
    /// What has been drawn since the last `Present`.
    Bitmap Capture() const;
    /// Off screen, it waits for the drawing to finish.
    void Present();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace backline
