#include "platform/render/Window.h"

#include "platform/base/Exception.h"
#include "platform/base/Strings.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <optional>

namespace backline {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    Throw(ExceptionType::InvalidOperation, "{}: {}", what, SDL_GetError());
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Drivers keep caches for the life of the process. Unloaded with the window, they would leave those behind as leaks
/// that no checker can attribute.
void KeepLibrariesLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// SDL's video subsystem, for a scope.
class Video {
public:
    explicit Video(bool offscreen) {
        // Left to itself, SDL falls back to drawing off screen, and the game would run unseen.
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) {
            const char* drivers = !IsSet("WAYLAND_DISPLAY") ? "x11" : IsSet("DISPLAY") ? "x11,wayland" : "wayland";
            SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
        } else if (!IsSet("SDL_VIDEODRIVER")) {
            Throw(ExceptionType::InvalidOperation, "no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("no display");
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

/// The largest size of the same shape as `wanted`, but never larger, that fits into `room`.
glm::ivec2 FitWithin(glm::ivec2 wanted, glm::ivec2 room) {
    if (wanted.x <= room.x && wanted.y <= room.y)
        return wanted;
    // The smaller of the two scales, and whole pixels that stay inside the room.
    if (static_cast<std::int64_t>(room.x) * wanted.y <= static_cast<std::int64_t>(room.y) * wanted.x)
        return glm::max(glm::ivec2{room.x, static_cast<int>(std::int64_t{room.x} * wanted.y / wanted.x)}, 1);
    return glm::max(glm::ivec2{static_cast<int>(std::int64_t{room.y} * wanted.x / wanted.y), room.y}, 1);
}

/// The first display's area that panels and docks leave free, in screen coordinates.
std::optional<SDL_Rect> UsableArea() {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0)
        return std::nullopt;
    return area;
}

/// Shrinks and centres the window so that it fits into the area with its frame. The window manager tells the frame
/// only once the window is on the screen: until then, only `evenUnframed` places it, as if it had none. True once
/// the frame was known.
bool PlaceWithin(SDL_Window* window, const SDL_Rect& area, bool evenUnframed = false) {
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const bool framed = top + left + bottom + right > 0;
    if (!framed && !evenUnframed)
        return false;
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    const glm::ivec2 room{area.w - left - right, area.h - top - bottom};
    const glm::ivec2 fitted = FitWithin(size, room);
    if (fitted != size)
        SDL_SetWindowSize(window, fitted.x, fitted.y);
    const glm::ivec2 corner = glm::ivec2{area.x + left, area.y + top} + glm::max(room - fitted, 0) / 2;
    SDL_SetWindowPosition(window, corner.x, corner.y);
    return framed;
}

/// The words in lines of about that many characters: a message box shows each line whole, however wide the screen.
std::string BreakIntoLines(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t lineStart = 0;
    for (const auto word : Split(text, " ")) {
        if (lines.size() > lineStart && lines.size() - lineStart + word.size() >= width) {
            lines += '\n';
            lineStart = lines.size();
        } else if (lines.size() > lineStart) {
            lines += ' ';
        }
        lines += word;
    }
    return lines;
}

} // namespace

void ShowMessageBox(const std::string& title, const std::string& message) {
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BreakIntoLines(message, 72).c_str(), nullptr);
}

struct Window::State {
    explicit State(bool offscreen) : Subsystem(offscreen), Offscreen(offscreen) {}

    bool Has(Uint32 flag) const { return (SDL_GetWindowFlags(Handle.get()) & flag) != 0; }

    Video Subsystem;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Handle{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, SDL_GL_DeleteContext};
    bool Offscreen;
    bool Closed = false;
    /// Where the window is to fit once its frame is known, for its first frames.
    std::optional<SDL_Rect> AwaitedFrame;
    int FramesAwaited = 0;
};

Window::Window(const WindowOptions& options) : _state(std::make_unique<State>(options.Offscreen)) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const std::optional<SDL_Rect> usable = options.Offscreen ? std::nullopt : UsableArea();
    const glm::ivec2 size = usable ? FitWithin(options.Size, {usable->w, usable->h}) : options.Size;
    _state->Handle.reset(
        SDL_CreateWindow("Backline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!_state->Handle)
        Fail("cannot open a window");
    if (usable && !options.Fullscreen && !PlaceWithin(_state->Handle.get(), *usable, true))
        _state->AwaitedFrame = usable;
    _state->Context.reset(SDL_GL_CreateContext(_state->Handle.get()));
    if (!_state->Context)
        Fail("cannot start OpenGL ES 3");
    KeepLibrariesLoaded();
    if (!options.Offscreen) {
        SDL_SetWindowMinimumSize(_state->Handle.get(), 640, 360);
        SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_state->Handle.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsMinimized() const {
    return _state->Has(SDL_WINDOW_MINIMIZED);
}

bool Window::HasFocus() const {
    return _state->Offscreen || _state->Has(SDL_WINDOW_INPUT_FOCUS);
}

bool Window::WasClosed() const {
    return _state->Closed;
}

void Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            _state->Closed = true;
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            const bool fullscreen = _state->Has(SDL_WINDOW_FULLSCREEN);
            SDL_SetWindowFullscreen(_state->Handle.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            handler(event);
        }
    }
    constexpr int FramesToAwaitTheFrame = 120;
    if (_state->AwaitedFrame &&
        (++_state->FramesAwaited > FramesToAwaitTheFrame || PlaceWithin(_state->Handle.get(), *_state->AwaitedFrame)))
        _state->AwaitedFrame.reset();
}

Bitmap Window::Capture() const {
    const glm::ivec2 size = Size();
    Bitmap pixels(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&pixels.At(0, y), &pixels.At(0, y) + size.x, &pixels.At(0, size.y - 1 - y));
    return pixels;
}

void Window::Present() {
    if (_state->Offscreen)
        glFinish();
    else
        SDL_GL_SwapWindow(_state->Handle.get());
}

} // namespace backline
