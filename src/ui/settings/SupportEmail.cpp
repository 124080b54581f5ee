/*
 * Builds a mailto link with the player's and device's details and opens it through the platform.
 */
#include "ui/settings/SupportEmail.h"

#include "core/settings/BuildSettings.h"
#include "model/services/ServerService.h"
#include "platform/base/ServiceContainer.h"
#include "platform/sdk/Device.h"
#include "ui/viewmodels/Properties.h"

#include <cctype>

namespace backline::SupportEmail {

void Send() {
    const auto& build = ClientSettings::GetOrCreateBuildSettings();
    const std::string playerId = Resolve<IServerService>().GetPlayerID();
    // The blank lines leave room for the player's text above a rule of 43 dashes.
    const std::string body = fmt::format(
        "{}\n\n\n{}\nPlayer ID: {}\nGame Version: {}\nDevice Model: {}\nOS Version: {}", Localize("SupportEmail-Body"),
        std::string(43, '-'), playerId, build.Version, sdk::Device::Model, sdk::Device::OperatingSystem);
    sdk::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", build.SupportAddress,
                             MyEscapeUrl("Support email from user " + playerId), MyEscapeUrl(body)));
}

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9" and a line break "%0A".
std::string MyEscapeUrl(std::string_view text) {
    std::string escaped;
    // The bytes are unsigned because std::isalnum is undefined for negative values other than EOF.
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || std::string_view("-_.~").find(static_cast<char>(byte)) != std::string_view::npos)
            escaped += static_cast<char>(byte);
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace backline::SupportEmail
