/*
 * Keeps which keys are held and this frame's list of presses and releases, and answers the game's
 * questions from them. BeginFrame empties the list and Apply then fills it, so both must run
 * before WentDown or Events is asked.
 */
#include "platform/input/Keys.h"

#include "platform/base/Global.h"
#include "platform/input/SdlInput.h"

#include <algorithm>
#include <bitset>
#include <vector>

namespace backline::Keys {
namespace {

struct Keyboard {
    std::bitset<EnumEntries<Key>.size()> Held;
    std::vector<KeyEvent> Events;
    bool Captured = false;
};

} // namespace

bool WentDown(Key key) {
    return std::ranges::any_of(Events(),
                               [&](KeyEvent event) { return event.Code == key && event.Action == KeyAction::Press; });
}

bool IsHeld(Key key) {
    return RunGlobal<Keyboard>().Held[static_cast<std::size_t>(key)];
}

std::span<const KeyEvent> Events() {
    return RunGlobal<Keyboard>().Events;
}

void SetCaptured(bool captured) {
    RunGlobal<Keyboard>().Captured = captured;
    SetSdlTextInput(captured);
}

bool IsCaptured() {
    return RunGlobal<Keyboard>().Captured;
}

void BeginFrame() {
    RunGlobal<Keyboard>().Events.clear();
}

void Apply(KeyEvent event) {
    auto& keyboard = RunGlobal<Keyboard>();
    keyboard.Held[static_cast<std::size_t>(event.Code)] = event.Action != KeyAction::Release;
    // A release is listed even while captured, so a press made before the capture still gets its
    // end. Repeats do not enter the list.
    if (event.Action == KeyAction::Release || (event.Action == KeyAction::Press && !keyboard.Captured))
        keyboard.Events.push_back(event);
}

} // namespace backline::Keys
