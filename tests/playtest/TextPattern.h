#pragma once

#include "playtest/LogWatch.h"

namespace backline {

/// The pattern of a text check, which scripts write against the English texts. While the game speaks another
/// language it stands for the translations of the texts that it matches, whatever their letter case, or for itself
/// when it matches none, as a name or a number does.
Pattern MakeTextPattern(const std::string& expression);

} // namespace backline
