/*
 * Turns SDL's window events into the game's own input events and posts them to Input, and wraps
 * SDL's text input and clipboard. PostSdlEvent sorts by type, helpers convert positions to screen
 * pixels with y upwards, and the left mouse button is posted as one more touch. Events that map to
 * nothing are dropped. Where SDL's video is not initialized, switching text input does nothing and
 * the clipboard is a string of the program's own.
 */
#include "platform/input/SdlInput.h"

#include "platform/base/Global.h"
#include "platform/input/Fingers.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

#include <SDL.h>

namespace backline {
namespace {

// The Id that all mouse touches share, so that a Down, its Moves and its Up belong together.
constexpr std::int64_t MouseTouch = -1;

// Two positions may give one key, as both Shift keys do. Letters are absent because KeyAt computes
// them.
constexpr std::pair<SDL_Scancode, Key> OtherKeys[] = {
    {SDL_SCANCODE_COMMA, Key::Comma},   {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},     {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LSHIFT, Key::Shift},  {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control}, {SDL_SCANCODE_RCTRL, Key::Control}, {SDL_SCANCODE_F1, Key::F1},
};

/// Stands in for the system's clipboard where there is no window.
struct LocalClipboard {
    std::string Text;
};

bool HasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

std::optional<Key> KeyAt(SDL_Scancode position) {
    // Both enums hold the letters in one unbroken alphabetical run, so Key must keep A to Z first.
    // SDL_SCANCODE_C minus SDL_SCANCODE_A is 2, which is Key::C.
    if (position >= SDL_SCANCODE_A && position <= SDL_SCANCODE_Z)
        return static_cast<Key>(position - SDL_SCANCODE_A);
    const auto* other = std::ranges::find(OtherKeys, position, &std::pair<SDL_Scancode, Key>::first);
    return other == std::end(OtherKeys) ? std::nullopt : std::optional(other->second);
}

/// From fractions of the window, counted from its top left.
glm::vec2 ToPixels(glm::vec2 fraction) {
    return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(Screen::Size());
}

glm::vec2 MousePixels(Uint32 windowId, int x, int y) {
    // On a dense screen the mouse counts in units that are larger than pixels.
    glm::ivec2 size = Screen::Size();
    // In a window of 800x600 units on a screen of 1600x1200 pixels, the mouse at (200, 150) is at
    // pixel (400, 900). If the window is not found, the screen's own size is used.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &size.x, &size.y);
    return ToPixels(glm::vec2(x, y) / glm::vec2(size));
}

void PostTouch(const SDL_TouchFingerEvent& touch, TouchAction action) {
    // A touch that SDL makes from the mouse is already covered by the mouse events, and a device
    // that is not direct, such as a trackpad, does not point at places on the screen.
    if (touch.touchId != SDL_MOUSE_TOUCHID && SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        Input::Post(TouchEvent{touch.fingerId, action, ToPixels({touch.x, touch.y})});
}

void PostWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_LEAVE) {
        Input::Post(HoverEvent{});
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Input::Post(ReleaseAllEvent{});
    } else if (event.event == SDL_WINDOWEVENT_SHOWN) {
        float density = 0;
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(SDL_GetWindowFromID(event.windowID)), &density, nullptr, nullptr);
        Fingers::SetScreenDensity(density);
        // SetSdlTextInput does nothing before video is up, so the wanted state is applied again
        // once a window shows.
        SetSdlTextInput(Keys::IsCaptured());
    }
}

} // namespace

void PostSdlEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Mouse events that SDL makes from a finger are skipped, since the finger's own events are
        // posted too.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            const glm::vec2 position = MousePixels(event.motion.windowID, event.motion.x, event.motion.y);
            Input::Post(HoverEvent{position});
            Input::Post(TouchEvent{MouseTouch, TouchAction::Move, position});
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            const auto action = event.type == SDL_MOUSEBUTTONDOWN ? TouchAction::Down : TouchAction::Up;
            Input::Post(
                TouchEvent{MouseTouch, action, MousePixels(event.button.windowID, event.button.x, event.button.y)});
        }
        break;
    case SDL_MOUSEWHEEL:
        Input::Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN:
        PostTouch(event.tfinger, TouchAction::Down);
        break;
    case SDL_FINGERMOTION:
        PostTouch(event.tfinger, TouchAction::Move);
        break;
    case SDL_FINGERUP:
        PostTouch(event.tfinger, TouchAction::Up);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = KeyAt(event.key.keysym.scancode)) {
            const auto down = event.key.repeat ? KeyAction::Repeat : KeyAction::Press;
            Input::Post(KeyEvent{*key, event.type == SDL_KEYDOWN ? down : KeyAction::Release});
        }
        break;
    case SDL_TEXTINPUT:
        Input::Post(TextEvent{event.text.text});
        break;
    case SDL_WINDOWEVENT:
        PostWindowEvent(event.window);
        break;
    }
}

void SetSdlTextInput(bool on) {
    if (HasVideo())
        on ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string Clipboard::Text() {
    if (!HasVideo())
        return RunGlobal<LocalClipboard>().Text;
    // SDL allocates the text, so SDL_free must release it once it has been copied.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (HasVideo())
        SDL_SetClipboardText(text.c_str());
    else
        RunGlobal<LocalClipboard>().Text = text;
}

} // namespace backline
