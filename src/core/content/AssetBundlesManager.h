#pragma once

#include "platform/bundles/Bundle.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/ProgressResult.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Asset.h"

/// The game's way to the assets in bundles. An asset goes by its file name, in any case, with or without its class's
/// extension; a `TextAsset` is a ".bytes" file unless its name ends in ".json". A bundle that is not on the device is
/// fetched. Loads answer in a later frame, and not at all once their subscription has ended. For the main thread.
namespace backline::AssetBundlesManager {

/// From the stored manifest and the stored address of the content server. Throws when either is missing.
void Initialize();
void Initialize(BundleManifest manifest, std::string remoteBase);
/// Straight from the content build, for sample scenes and tests, which have no start-up.
void InitializeFromBuild();
bool IsInitialized();

/// The stored address, the custom folder if there is one, and the platform's folder, all in lower case. Throws when no
/// address is stored.
std::string GetRemoteBase();
std::string GetGlobalManifestFilename();
std::string GetPlatformString();
/// The key of the title data that holds the content server's address.
std::string GetAssetBundleTitleKey();

/// Unpacks the sound package "<name>_pck.bytes" to "<name>.pck" in the data folder, in lower case.
Subscription LoadSongBundle(std::string_view audioPackageName, std::function<void()> onSuccess,
                            std::function<void(const Exception&)> onError, std::function<void(float)> onProgress = {});
Subscription DownloadExtendedAssetBundles(ProgressResult<std::vector<Bundle>> result);
/// Forgets the loaded assets that nothing else holds. Every scene change does so.
void UnloadUnused();
/// Closes every bundle, and keeps the assets that were loaded from them.
void UnloadAllBundles();

/// What the untyped half needs to know of an asset class.
struct AssetKind {
    std::string_view Extension;
    std::shared_ptr<Asset> (*Load)(AssetSource&, std::string_view name);

    template <class T>
    static constexpr AssetKind Of() {
        return {T::Extension, [](AssetSource& source, std::string_view name) -> std::shared_ptr<Asset> {
                    return source.TryLoad<T>(name);
                }};
    }
};

Subscription LoadAsset(AssetKind kind, std::string_view name, ProgressResult<std::shared_ptr<Asset>> result);
Subscription LoadAssetOrNull(AssetKind kind, std::string_view name,
                             std::function<void(const std::shared_ptr<Asset>&)> done);
bool BundleExists(AssetKind kind, std::string_view name);
/// Whether the manifest names an asset of that kind: one that the content brings, as a city's skyline or a song's
/// cover, rather than the interface's own.
bool IsInBundles(AssetKind kind, std::string_view name);

/// Never throws: whatever fails, `done` gets null. A name that the manifest knows but that does not load is logged.
template <class T>
Subscription Load(std::string_view name, std::function<void(std::shared_ptr<T>)> done) {
    return LoadAssetOrNull(AssetKind::Of<T>(), name, [done = std::move(done)](const std::shared_ptr<Asset>& asset) {
        if (done)
            done(std::static_pointer_cast<T>(asset));
    });
}

template <class T>
Subscription LoadAsyncWithProgress(std::string_view name, ProgressResult<std::shared_ptr<T>> result) {
    const auto done = [result](const auto& asset) { result.SetResult(std::static_pointer_cast<T>(asset)); };
    return LoadAsset(AssetKind::Of<T>(), name, {done, result.Failed, result.Progressed});
}

/// Whether the asset's bundle is on the device; a sound package must also have been unpacked. Throws before
/// `Initialize`, and for a name that the manifest does not know.
template <class T>
bool BundleExists(std::string_view name) {
    return BundleExists(AssetKind::Of<T>(), name);
}

} // namespace backline::AssetBundlesManager
