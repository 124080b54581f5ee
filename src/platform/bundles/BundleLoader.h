#pragma once

#include "platform/bundles/Bundle.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/ProgressResult.h"
#include "platform/reactive/Routine.h"

namespace backline {

/// Opens the bundles of one manifest and keeps them open. What the device lacks it fetches, once however many loads
/// ask for it, and what it finds damaged it fetches again. A load keeps its loader alive.
class BundleLoader : public std::enable_shared_from_this<BundleLoader> {
public:
    /// `remoteBase` ends with a separator.
    BundleLoader(BundleManifest manifest, std::string remoteBase)
        : _manifest(std::move(manifest)), _remoteBase(std::move(remoteBase)) {}

    const BundleManifest& Manifest() const { return _manifest; }

    /// Loads the bundles with their dependencies. The result is the bundles that were named.
    Subscription Load(std::vector<std::string> names, ProgressResult<std::vector<Bundle>> result);
    /// The bytes of one asset.
    Subscription LoadAsset(std::string bundleName, std::string assetPath, ProgressResult<std::string> result);
    /// The bytes of an asset whose bundle is on the device. Throws otherwise.
    std::string Read(const std::string& bundleName, const std::string& assetPath);
    /// What has been read from them stays valid.
    void CloseAll() { _open.clear(); }

private:
    struct Fetch;
    using Fetches = std::vector<std::shared_ptr<Fetch>>;

    static Routine Run(std::shared_ptr<BundleLoader> self, std::vector<std::string> names,
                       ProgressResult<std::vector<Bundle>> result);
    const BundleInfo& Require(const std::string& name) const;
    std::vector<const BundleInfo*> WithDependencies(std::vector<std::string> names) const;
    Fetches FetchMissing(const std::vector<std::string>& names);
    bool TryOpen(const BundleInfo& bundle);
    const Bundle& Open(const std::string& name);
    void Discard(const BundleInfo& bundle);

    BundleManifest _manifest;
    std::string _remoteBase;
    std::map<std::string, Bundle> _open;
    std::map<std::string, std::weak_ptr<Fetch>> _fetches;
};

} // namespace backline
