#pragma once

union SDL_Event;

namespace backline {

/// Posts a window's event to `Input`, if it is one that the game listens to.
void PostSdlEvent(const SDL_Event& event);

/// Only while it is on does the system's input method get the keys, which it would otherwise keep from the lanes.
void SetSdlTextInput(bool on);

} // namespace backline
