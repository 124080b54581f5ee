/*
 * Loads the build's configuration records from JSON resources and hands out one shared, changeable
 * instance of each. Each getter goes through Loaded, which reads the resource on first use in a
 * run and then returns the same object. MapJson ties JSON keys to fields, and two further
 * functions translate between environment names and title ids.
 */
#include "core/settings/BuildSettings.h"

#include "core/settings/SettingsAsset.h"
#include "platform/base/Global.h"

namespace backline {
namespace {

/// Read from the resources once a run, since a debug option or the title's choice may change it.
template <class Record>
struct Asset {
    // The load is a member initializer, so merely creating the Asset reads the resource.
    Record Value = LoadSettingsAsset<Record>(Record::PathToAsset);
};

// Each record type has its own stored instance. Callers get a reference to it, so a change made
// through one getter call is seen by later ones.
template <class Record>
Record& Loaded() {
    return RunGlobal<Asset<Record>>().Value;
}

} // namespace

// Sets the project's version as the default before any JSON is applied, so a resource may still
// replace it.
ClientSettings::ClientSettings() : Version(BACKLINE_VERSION) {}

ClientSettings& ClientSettings::GetOrCreateBuildSettings() {
    return Loaded<ClientSettings>();
}

void ClientSettings::MapJson(JsonMap& json) {
    json("Version", Version)("SupportAddress", SupportAddress);
}

ClientOverrideSettings& ClientOverrideSettings::GetClientOverrideSettings() {
    return Loaded<ClientOverrideSettings>();
}

void ClientOverrideSettings::MapJson(JsonMap& json) {
    json("_useStaticDataOverrides", UseStaticDataOverrides)("_staticDataRevision", StaticDataRevision);
    // The flag alone does not switch the folder on: UseCustomBundleFolder also requires a name
    // that is not empty.
    json("_useCustomBundleFolder", WantsCustomBundleFolder)("_customBundleFolderName", CustomBundleFolderName);
}

PlayfabSettings& PlayfabSettings::GetPlayfabSettings() {
    return Loaded<PlayfabSettings>();
}

// Names are compared exactly, so a stage or production name in different letter case selects the
// development title.
std::string PlayfabSettings::TitleIdFromEnvironment(std::string_view environment) {
    if (environment == Const::StageEnvName)
        return Const::TitleID_StageServer;
    return environment == Const::ProdEnvName ? Const::TitleID_ProdServer : Const::TitleID_DevServer;
}

std::string PlayfabSettings::EnvironmentFromTitleId(std::string_view titleId) {
    if (titleId == Const::TitleID_StageServer)
        return Const::StageEnvName;
    return titleId == Const::TitleID_ProdServer ? Const::ProdEnvName : Const::DevEnvName;
}

void PlayfabSettings::MapJson(JsonMap& json) {
    // The default title is production, so a build meant for another environment needs this key or
    // a change at run time.
    json("TitleId", TitleId);
}

IronSourceClientSettings& IronSourceClientSettings::GetOrCreateConfig() {
    return Loaded<IronSourceClientSettings>();
}

void IronSourceClientSettings::MapJson(JsonMap& json) {
    // Both platforms' ids are mapped in every build; choosing between them is left to the caller.
    json("AndroidAppId", AndroidAppId)("IOsAppId", IOsAppId);
}

ScramblerSettings& ScramblerSettings::Get() {
    return Loaded<ScramblerSettings>();
}

void ScramblerSettings::MapJson(JsonMap& json) {
    // The key is mapped as Base64 text and is not decoded or checked for length here.
    json("Key", Key);
}

} // namespace backline
