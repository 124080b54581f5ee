#pragma once

#include "core/settings/Const.h"

#include <string>

namespace backline {

/// Which backend the game talks to, and as whom.
class ServerManager {
public:
    /// Takes the title that was chosen on this device, else the build's, and the device's id.
    void Initialize();

    /// Empty for a title that belongs to no environment.
    std::string GetServerEnvName() const;
    /// The current title for an empty name, and the production title for an unknown one.
    std::string GetServerEnvID(std::string_view envName) const;
    /// The choice outlasts a restart.
    void SwitchServerEnvironment(std::string_view newEnv);
    void SimulateCrash(const std::string& message) const;

    /// The device login's only credential: never log it whole.
    std::string UniqueDeviceID;
    std::string TitleID = Const::TitleID_DevServer;

    std::string PlayerId;
    std::string PlayerTitleId;
    std::string LoginEntityType;
    bool IsLoggedIn = false;
    bool IsNewPlayer = false;

private:
    void ValidatePlayFabSettings() const;
};

} // namespace backline
