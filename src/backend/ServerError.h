#pragma once

#include <string>

namespace backline {

/// Tells the player why a backend function refused, and returns the text that they are shown.
std::string ShowServerError(int code);

} // namespace backline
