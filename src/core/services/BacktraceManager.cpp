/*
 * Tags the crash report client with attributes and logs what was set. `Init` adds the client
 * version and the title id, and `AddAtrribute` adds further pairs on the same client.
 */
#include "core/services/BacktraceManager.h"

#include "core/settings/BuildSettings.h"
#include "core/settings/ClientVersionHelper.h"
#include "platform/base/Log.h"

namespace backline {
namespace {

constexpr Logger Log{"BacktraceManager"};

} // namespace

// Exceptions reported before this call go out without these two attributes being set here.
void BacktraceManager::Init() {
    _client.SetAttribute("ClientVersion", ClientVersionHelper::GetFeatureVersion());
    _client.SetAttribute("PlayfabTitleId", PlayfabSettings::GetPlayfabSettings().TitleId);
    Log.Info("BacktraceManager Init Executed!");
}

void BacktraceManager::AddAtrribute(const std::string& attrKey, const std::string& attrVal) {
    _client.SetAttribute(attrKey, attrVal);
    Log.Info(" - add customized atrributes {0} with value {1}", attrKey, attrVal);
}

} // namespace backline
