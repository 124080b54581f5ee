#pragma once

#include "platform/bundles/BundleManifest.h"

#include <optional>
#include <unordered_map>

namespace backline {

struct AssetPathInfo {
    std::string BundleName;
    std::string AssetName;
};

/// Finds an asset's bundle and path by its file name alone.
class AutoMappingShortPathParser {
public:
    /// Of two paths with one file name the first counts; of two bundles with one path, the last.
    explicit AutoMappingShortPathParser(const BundleManifest& manifest);

    /// The name must be in lower case.
    std::optional<AssetPathInfo> Parse(const std::string& assetFileNameWithExtension) const;

private:
    std::unordered_map<std::string, AssetPathInfo> _byFileName;
};

} // namespace backline
