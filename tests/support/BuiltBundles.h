#pragma once

#include "core/content/AssetBundlesManager.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace backline {

/// Lets a test load from the bundles of the content build, without a server.
inline void UseBuiltBundles() {
    AssetBundlesManager::InitializeFromBuild();
}

} // namespace backline
