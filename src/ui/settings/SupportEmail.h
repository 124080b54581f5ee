#pragma once

#include <string>
#include <string_view>

namespace backline::SupportEmail {

/// Opens a mail to support that names the player, the game's version and the device.
void Send();
/// For a query value, with spaces as "%20": mail programs show a "+" as it stands.
std::string MyEscapeUrl(std::string_view text);

} // namespace backline::SupportEmail
