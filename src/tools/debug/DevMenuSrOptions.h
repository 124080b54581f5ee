#pragma once

namespace backline::DevMenuSrOptions {

/// Lists every option and button of the debug panel in `DebugOptions`, once in a process, and in developer mode
/// makes the panel. The options' values last across restarts of the game.
void Register();

} // namespace backline::DevMenuSrOptions
