/*
 * Turns a manifest's JSON into a list of bundles and answers lookups in it. Parse refuses the
 * whole manifest if one file name is unsafe, so that RelativePath, which makes the same check
 * again, finds nothing to refuse later. Lookups scan the list by name, and the filters by type
 * return copies.
 */
#include "platform/bundles/BundleManifest.h"

#include "platform/base/Files.h"
#include "platform/base/Json.h"

namespace backline {
namespace {

std::vector<BundleInfo> OfType(std::vector<BundleInfo> bundles, AssetBundleType type) {
    // The parameter is a copy, so erasing from it leaves the manifest as it was.
    std::erase_if(bundles, [type](const BundleInfo& bundle) { return bundle.Type != type; });
    return bundles;
}

} // namespace

std::string BundleInfo::RelativePath() const {
    if (!IsSafeRelativePath(Filename))
        Throw(ExceptionType::Content, "The bundle '{}' has the unsafe file name '{}'", Name, Filename);
    return fmt::format("{0}/{1}", Version, Filename);
}

void BundleInfo::MapJson(JsonMap& json) {
    json("name", Name)("variant", Variant)("hash", Hash)("crc", Crc)("fileSize", FileSize)("filename", Filename);
    json("encoding", Encoding)("dependencies", Dependencies)("assets", Assets)("streamedScene", StreamedScene);
    json("version", Version)("isAndroidSupported", IsAndroidSupported)("isiOSSupported", IsiOSSupported);
    json("assetBundleType", Type);
}

BundleManifest BundleManifest::Parse(std::string_view json) {
    auto manifest = FromJson<std::optional<BundleManifest>>(json);
    if (!manifest)
        Throw(ExceptionType::Format, "The manifest is empty");
    // Called for its check alone; the paths are dropped.
    std::ranges::for_each(manifest->BundleInfos, &BundleInfo::RelativePath);
    return std::move(*manifest);
}

const BundleInfo* BundleManifest::GetBundleInfo(std::string_view name) const {
    // Cuts at the last dot, so "menu.hd" finds "menu". Without a dot, rfind gives npos and substr
    // keeps the whole name.
    const auto bundle = std::ranges::find(BundleInfos, name.substr(0, name.rfind('.')), &BundleInfo::Name);
    // The pointer leads into BundleInfos and lasts only as long as that list is unchanged.
    return bundle == BundleInfos.end() ? nullptr : &*bundle;
}

std::vector<BundleInfo> BundleManifest::GetEssentialBundleInfo() const {
    return OfType(BundleInfos, AssetBundleType::Essential);
}

std::vector<BundleInfo> BundleManifest::GetExtendedBundleInfo() const {
    return OfType(BundleInfos, AssetBundleType::BackgroundDownload);
}

void BundleManifest::MapJson(JsonMap& json) {
    json("bundleInfos", BundleInfos)("defaultVariant", DefaultVariant)("version", Version);
}

std::string NormalizeAssetPath(std::string_view projectPath) {
    constexpr std::string_view Root = "assets/";
    // Lower case comes first so that the prefix matches in any case: "Assets/UI/Icon.png" gives
    // "ui/icon.png".
    const auto path = ToLower(projectPath);
    return path.starts_with(Root) ? path.substr(Root.size()) : path;
}

} // namespace backline
