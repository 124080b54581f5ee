#pragma once

#include "platform/base/Enum.h"

#include <span>
#include <string>

namespace backline {

/// A key by its physical position, named for its cap on a US keyboard.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Comma, Period, Backquote, Space, Enter, Escape, Tab, Backspace, Delete, Home, End,
    Left, Right, Up, Down, Shift, Control, F1,
};
BACKLINE_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
              Comma, Period, Backquote, Space, Enter, Escape, Tab, Backspace, Delete, Home, End,
              Left, Right, Up, Down, Shift, Control, F1)
// clang-format on

enum class KeyAction { Press, Repeat, Release };

struct KeyEvent {
    Key Code{};
    KeyAction Action{};
};

/// The keyboard as of this frame. While a text field has the focus, the game sees no key going down.
namespace Keys {

bool WentDown(Key key);
bool IsHeld(Key key);
/// This frame's presses and releases in order, so that a press shorter than a frame is not lost.
std::span<const KeyEvent> Events();

/// For the text field that has the focus, which hears `Input::Edited` instead.
void SetCaptured(bool captured);
bool IsCaptured();

/// For `Input`.
void BeginFrame();
void Apply(KeyEvent event);

} // namespace Keys
} // namespace backline
