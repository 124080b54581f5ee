/*
 * Declares the start, complete and fail events for two kinds of download, manifests and asset
 * bundles. Each kind has a base class that holds the shared members, and the caller sends one
 * event for each step it reaches.
 */
#pragma once

#include "backend/telemetry/EventCmd.h"

namespace backline {

enum class BundleCategory { Initial, Extended, Manifest };
// Must list the same members as the enum, because a value without a name would be left out of the
// event.
BACKLINE_ENUM(BundleCategory, Initial, Extended, Manifest)

class SendDownloadManifestEventCmdBase : public EventCmd {
protected:
    // Protected, so that only a derived event, which supplies the event name, can be constructed.
    SendDownloadManifestEventCmdBase(std::string name, const std::string& manifestId);
};

class SendDownloadManifestStartEventCmd : public SendDownloadManifestEventCmdBase {
public:
    explicit SendDownloadManifestStartEventCmd(const std::string& manifestId);
};

class SendDownloadManifestCompleteEventCmd : public SendDownloadManifestEventCmdBase {
public:
    SendDownloadManifestCompleteEventCmd(const std::string& manifestId, const std::string& manifestVersion);
};

class SendDownloadManifestFailEventCmd : public SendDownloadManifestEventCmdBase {
public:
    SendDownloadManifestFailEventCmd(const std::string& manifestId, const std::string& errorResponse);
};

class SendDownloadAssetBundleEventCmdBase : public EventCmd {
protected:
    // A member that all bundle events need belongs in this constructor.
    SendDownloadAssetBundleEventCmdBase(std::string name, const std::string& bundleId, int bundleVersion,
                                        BundleCategory category);
};

class SendDownloadAssetBundleStartEventCmd : public SendDownloadAssetBundleEventCmdBase {
public:
    SendDownloadAssetBundleStartEventCmd(const std::string& bundleId, int bundleVersion, BundleCategory category);
};

class SendDownloadAssetBundleCompleteEventCmd : public SendDownloadAssetBundleEventCmdBase {
public:
    SendDownloadAssetBundleCompleteEventCmd(const std::string& bundleId, int bundleVersion, BundleCategory category);
};

class SendDownloadAssetBundleFailEventCmd : public SendDownloadAssetBundleEventCmdBase {
public:
    // Both strings are plain text to the compiler, so mind the order: id first, error third.
    SendDownloadAssetBundleFailEventCmd(const std::string& bundleId, int bundleVersion,
                                        const std::string& errorResponse, BundleCategory category);
};

} // namespace backline
