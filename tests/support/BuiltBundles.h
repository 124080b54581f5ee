#pragma once

#include "core/content/AssetBundlesManager.h"

namespace backline {

/// Lets a test load from the bundles of the content build, without a server.
inline void UseBuiltBundles() {
    AssetBundlesManager::InitializeFromBuild();
}

} // namespace backline
