/*
 * Builds the telemetry events for downloading manifests and asset bundles. Two base classes write
 * what every step of a download shares, the id and the platform among it, and take the event name
 * from the derived class. A base constructor runs first, so a derived one can simply add its own
 * members to the `Input` already filled.
 */
#include "backend/telemetry/DownloadEvents.h"

#include "core/content/AssetBundlesManager.h"

namespace backline {

SendDownloadManifestEventCmdBase::SendDownloadManifestEventCmdBase(std::string name, const std::string& manifestId)
    : EventCmd(std::move(name)) {
    // The platform is asked for here, so callers never pass it.
    Input("mid", manifestId)("plat", AssetBundlesManager::GetPlatformString());
}

// A start has nothing to add to the shared members.
SendDownloadManifestStartEventCmd::SendDownloadManifestStartEventCmd(const std::string& manifestId)
    : SendDownloadManifestEventCmdBase("onDownloadManifestStart", manifestId) {}

SendDownloadManifestCompleteEventCmd::SendDownloadManifestCompleteEventCmd(const std::string& manifestId,
                                                                           const std::string& manifestVersion)
    : SendDownloadManifestEventCmdBase("onDownloadManifestComplete", manifestId) {
    // Only the completed event carries the version; the start and failure events identify the
    // manifest by id alone.
    Input("mv", manifestVersion);
}

SendDownloadManifestFailEventCmd::SendDownloadManifestFailEventCmd(const std::string& manifestId,
                                                                   const std::string& errorResponse)
    : SendDownloadManifestEventCmdBase("onDownloadManifestFail", manifestId) {
    Input("er", errorResponse);
}

SendDownloadAssetBundleEventCmdBase::SendDownloadAssetBundleEventCmdBase(std::string name, const std::string& bundleId,
                                                                         int bundleVersion, BundleCategory category)
    : EventCmd(std::move(name)) {
    Input("bid", bundleId)("plat", AssetBundlesManager::GetPlatformString());
    // The category is written as its member name, so reordering `BundleCategory` does not change
    // what is sent.
    Input("bv", bundleVersion).Named("bc", category);
}

SendDownloadAssetBundleStartEventCmd::SendDownloadAssetBundleStartEventCmd(const std::string& bundleId,
                                                                           int bundleVersion, BundleCategory category)
    : SendDownloadAssetBundleEventCmdBase("onDownloadAssetBundleStart", bundleId, bundleVersion, category) {}

SendDownloadAssetBundleCompleteEventCmd::SendDownloadAssetBundleCompleteEventCmd(const std::string& bundleId,
                                                                                 int bundleVersion,
                                                                                 BundleCategory category)
    : SendDownloadAssetBundleEventCmdBase("onDownloadAssetBundleComplete", bundleId, bundleVersion, category) {}

// Here the error comes before the category, while the base takes the category straight after the
// version.
SendDownloadAssetBundleFailEventCmd::SendDownloadAssetBundleFailEventCmd(const std::string& bundleId, int bundleVersion,
                                                                         const std::string& errorResponse,
                                                                         BundleCategory category)
    : SendDownloadAssetBundleEventCmdBase("onDownloadAssetBundleFail", bundleId, bundleVersion, category) {
    // The same member name as in the manifest's failure, so both can be read alike.
    Input("er", errorResponse);
}

} // namespace backline
