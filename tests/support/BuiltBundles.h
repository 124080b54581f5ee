#pragma once

#include "core/content/AssetBundlesManager.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace backline {

/// Lets a test load from the bundles of the content build, without a server.
inline void UseBuiltBundles() {
    const auto folder = ContentDirectory() / "server" / ToLower(AssetBundlesManager::GetPlatformString());
    AssetBundlesManager::Initialize(
        BundleManifest::Parse(ReadFile(folder / AssetBundlesManager::GetGlobalManifestFilename())),
        "file://" + ReplaceAll(folder.native(), " ", "%20"));
}

} // namespace backline
