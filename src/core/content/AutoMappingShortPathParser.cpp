/*
 * Indexes a manifest once by bare file name, so that a lookup needs neither folder nor bundle.
 */
#include "core/content/AutoMappingShortPathParser.h"

#include <filesystem>

namespace backline {

AutoMappingShortPathParser::AutoMappingShortPathParser(const BundleManifest& manifest) {
    for (const BundleInfo& bundle : manifest.GetAll()) {
        for (const std::string& asset : bundle.Assets) {
            const AssetPathInfo info{bundle.Name, NormalizeAssetPath(asset)};
            // An entry that exists is kept: after "a/x.png", "b/x.png" is dropped, but "a/x.png"
            // from a later bundle passes the test below and takes over.
            auto& known = _byFileName.try_emplace(std::filesystem::path(info.AssetName).filename(), info).first->second;
            if (known.AssetName == info.AssetName)
                known = info;
        }
    }
}

std::optional<AssetPathInfo> AutoMappingShortPathParser::Parse(const std::string& assetFileNameWithExtension) const {
    const auto entry = _byFileName.find(assetFileNameWithExtension);
    return entry == _byFileName.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace backline
