#pragma once

#include <string_view>

namespace backline {

/// Starts the game in a scene or form, by name. Those that show a player's data open once the loading screen has logged
/// in; a sample scene opens at once. Throws Content for a name that is neither.
void OpenFirstScene(std::string_view name);

} // namespace backline
