#pragma once

#include "core/content/AssetBundlesManager.h"
#include "platform/base/Log.h"

namespace backline {

/// As `AssetBundlesManager::Load`, but a missing asset is logged by name before `done` is given null.
template <class T>
Subscription LoadOrReport(std::string_view kind, const std::string& name,
                          std::function<void(const std::shared_ptr<T>&)> done) {
    return AssetBundlesManager::Load<T>(name, [kind, name, done = std::move(done)](const std::shared_ptr<T>& asset) {
        // The empty name stands for no picture at all, so its miss is no fault.
        if (!asset && !name.empty())
            Logger("LoadFromBundle").Error("Could not load {}: {}", kind, name);
        done(asset);
    });
}

} // namespace backline
