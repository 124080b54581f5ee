#pragma once

#include "platform/input/Keys.h"
#include "platform/reactive/Event.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace backline {

enum class TouchAction { Down, Move, Up };

struct TouchEvent {
    /// The device's own number for the touch, unique while it lasts.
    std::int64_t Id = 0;
    TouchAction Action{};
    /// Screen pixels, y upwards.
    glm::vec2 Position{};
};

/// The mouse moved, with or without its button; no position when it left the window.
struct HoverEvent {
    std::optional<glm::vec2> Position;
};

struct WheelEvent {
    /// Notches; y is positive away from the player.
    glm::vec2 Steps{};
};

struct TextEvent {
    std::string Text;
};

/// The window lost the focus, so it will not hear what is held being let go.
struct ReleaseAllEvent {};

using InputEvent = std::variant<TouchEvent, HoverEvent, WheelEvent, KeyEvent, TextEvent, ReleaseAllEvent>;

/// The one door through which a window, or a script, reaches the game.
namespace Input {

/// The event takes effect at the start of the next frame.
void Post(InputEvent event);

std::optional<glm::vec2> MousePosition();
/// This frame's notches of the wheel.
glm::vec2 Wheel();

/// Presses, repeats and typed text in their order, for the text field that has the focus.
const Event<InputEvent>& Edited();
/// Raised once a frame, when the fingers and keys are up to date.
const Event<>& Processed();

} // namespace Input

namespace Clipboard {
std::string Text();
void SetText(const std::string& text);
} // namespace Clipboard

} // namespace backline
