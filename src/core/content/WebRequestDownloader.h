#pragma once

#include "core/content/Progress.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/ProgressResult.h"
#include "platform/reactive/Subscription.h"

namespace backline {

/// Brings the manifest and the essential bundles onto the device. An operation runs until it has reported or its
/// subscription ends, and does not need the downloader meanwhile.
class IDownloader {
public:
    virtual ~IDownloader() = default;

    virtual const std::string& BaseUri() const = 0;
    virtual void SetBaseUri(std::string uri) = 0;
    virtual int MaxTaskCount() const = 0;
    virtual void SetMaxTaskCount(int count) = 0;

    /// The entries that are not on the device.
    virtual Subscription GetDownloadList(std::vector<BundleInfo> bundleInfos,
                                         ProgressResult<std::vector<BundleInfo>> result) = 0;
    /// The stored manifest when the server's hash file says that it is current, else a new one.
    virtual Subscription DownloadManifest(std::string relativePath,
                                          ProgressResult<BundleManifest, Progress> result) = 0;
    /// Fetches the essential entries that are not on the device. The first failure cancels the rest.
    virtual Subscription DownloadBundles(std::vector<BundleInfo> bundles, ProgressResult<bool, Progress> result) = 0;
};

class WebRequestDownloader final : public IDownloader {
public:
    /// Throws InvalidArgument for an address that is not allowed. A count below 1 means twice the processors.
    explicit WebRequestDownloader(std::string baseUri, int maxTaskCount = 0);

    static bool IsAllowedAbsoluteUri(std::string_view uri);
    std::string GetAbsoluteUri(std::string_view relativePath) const;
    std::string GetAbsolutePath(std::string_view relativePath) const;

    const std::string& BaseUri() const override { return _baseUri; }
    void SetBaseUri(std::string uri) override;
    int MaxTaskCount() const override { return _maxTaskCount; }
    void SetMaxTaskCount(int count) override;

    Subscription GetDownloadList(std::vector<BundleInfo> bundleInfos,
                                 ProgressResult<std::vector<BundleInfo>> result) override;
    Subscription DownloadManifest(std::string relativePath, ProgressResult<BundleManifest, Progress> result) override;
    Subscription DownloadBundles(std::vector<BundleInfo> bundles, ProgressResult<bool, Progress> result) override;

    /// How long a request may hear nothing before it fails.
    std::chrono::milliseconds StallTimeout = std::chrono::seconds(30);

private:
    std::string _baseUri;
    int _maxTaskCount = 1;
};

} // namespace backline
