/*
 * Chooses which backend title the game talks to and hands it to the shared backend connection.
 * Initialization takes the title from the preferences or else from the build's settings, then
 * reads and stores the device id. Switching the environment replaces the title, applies it to the
 * connection and saves it.
 */
#include "model/services/ServerManager.h"

#include "core/services/IFirebase.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/VivizevavoPlayerPrefs.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

constexpr Logger Log{"ServerManager"};
constexpr int RequestTimeoutMilliseconds = 2000;

} // namespace

void ServerManager::Initialize() {
    Log.Info("Start initializing...");
    // A title in the preferences takes precedence over the one in the settings.
    TitleID = VivizevavoPlayerPrefs::HasKey(Const::PrefTitle)
                  ? VivizevavoPlayerPrefs::GetStringDecrypted(Const::PrefTitle, Const::TitleID_DevServer)
                  : PlayfabSettings::GetPlayfabSettings().TitleId;
    ValidatePlayFabSettings();
    Log.Info("Server environment:{}", GetServerEnvName());

    Console::Write(LogLevel::Info, "Start retrieving device unique id...");
    UniqueDeviceID = sdk::Device::UniqueId();
    // Log lines end up in crash reports.
    Log.Info("Device unique id = {}****", UniqueDeviceID.substr(0, 4));
    VivizevavoPlayerPrefs::SetString(Const::PrefDeviceID, UniqueDeviceID);
}

std::string ServerManager::GetServerEnvName() const {
    // The name is converted back to a title as a check. If that does not give the current title,
    // the name does not truly describe it, and the result is empty.
    const std::string name = PlayfabSettings::EnvironmentFromTitleId(TitleID);
    return PlayfabSettings::TitleIdFromEnvironment(name) == TitleID ? name : "";
}

// An empty name keeps the current title. A name other than those of development and staging means
// production, so a misspelt one does too.
std::string ServerManager::GetServerEnvID(std::string_view envName) const {
    if (envName.empty())
        return TitleID;
    if (envName == Const::DevEnvName)
        return Const::TitleID_DevServer;
    return envName == Const::StageEnvName ? Const::TitleID_StageServer : Const::TitleID_ProdServer;
}

void ServerManager::SwitchServerEnvironment(std::string_view newEnv) {
    TitleID = GetServerEnvID(newEnv);
    // The connection holds its own copy of the title, so it must be updated after each change of
    // TitleID.
    ValidatePlayFabSettings();
    Log.Info("Chaneg to :{0} Title ID: {1}", newEnv, TitleID);
    VivizevavoPlayerPrefs::SetString(Const::PrefTitle, TitleID);
}

void ServerManager::SimulateCrash(const std::string& message) const {
    auto& firebase = Resolve<IFirebase>();
    // The keys are set before the report so that it can carry them. Nothing is thrown here: the
    // exception is only built and handed over.
    firebase.SetCustomKey("Env", GetServerEnvName());
    firebase.SetCustomKey("Version", ClientSettings::GetOrCreateBuildSettings().Version);
    firebase.ReportException(CrashlyticsException(message));
}

// Checks nothing, despite its name: it writes the title and the timeout into the current
// connection.
void ServerManager::ValidatePlayFabSettings() const {
    BackendConnection::Current().TitleId = TitleID;
    BackendConnection::Current().RequestTimeout = RequestTimeoutMilliseconds;
}

} // namespace backline
