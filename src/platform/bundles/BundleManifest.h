#pragma once

#include "platform/base/Enum.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backline {

class JsonMap;

/// When a bundle is downloaded: on first use, before the hub opens, or after start-up.
enum class AssetBundleType { Default, Essential, BackgroundDownload };
BACKLINE_ENUM(AssetBundleType, Default, Essential, BackgroundDownload)

struct BundleInfo {
    std::string Name;
    std::string Variant;
    std::string Hash;
    std::uint32_t Crc = 0;
    std::int64_t FileSize = 0;
    std::string Filename;
    std::string Encoding;
    std::vector<std::string> Dependencies;
    /// Each begins with "Assets/".
    std::vector<std::string> Assets;
    bool StreamedScene = false;
    int Version = 1;
    bool IsAndroidSupported = true;
    bool IsiOSSupported = true;
    AssetBundleType Type = AssetBundleType::Default;

    std::string FullName() const { return Variant.empty() ? Name : Name + "." + Variant; }
    bool IsEncrypted() const { return !Encoding.empty(); }
    bool IsEssential() const { return Type == AssetBundleType::Essential; }
    bool IsBackgroundDownload() const { return Type == AssetBundleType::BackgroundDownload; }
    bool IsDefault() const { return Type == AssetBundleType::Default; }
    /// "<version>/<filename>", on the server and on the device alike. Throws Content for a name that would lead out of
    /// its folder.
    std::string RelativePath() const;

    void MapJson(JsonMap& json);
    bool operator==(const BundleInfo&) const = default;
};

struct BundleManifest {
    /// Far more than the kilobytes of a manifest of every bundle there is.
    static constexpr std::uintmax_t LargestFile = 16 << 20;

    /// Throws Format for anything but a manifest, and Content for one that names an unsafe file.
    static BundleManifest Parse(std::string_view json);

    std::vector<BundleInfo> BundleInfos;
    std::string DefaultVariant;
    std::string Version;

    /// A name with an extension is looked up without it.
    const BundleInfo* GetBundleInfo(std::string_view name) const;
    const std::vector<BundleInfo>& GetAll() const { return BundleInfos; }
    std::vector<BundleInfo> GetEssentialBundleInfo() const;
    std::vector<BundleInfo> GetExtendedBundleInfo() const;

    void MapJson(JsonMap& json);
    bool operator==(const BundleManifest&) const = default;
};

/// An asset's path inside its bundle: in lower case, without the leading "assets/".
std::string NormalizeAssetPath(std::string_view projectPath);

} // namespace backline
