/*
 * Packs each staged folder into a bundle file and describes them all in one manifest for the
 * current platform. PackBundles runs the folders in parallel, drops those without assets, checks
 * that file names are unique and writes the manifest with its hash beside it. Versions and hashes
 * come from contents alone, so unchanged input gives the same result on each run.
 */
#include "packer/Bundles.h"

#include "core/content/AssetBundlesManager.h"
#include "packer/Pack.h"
#include "platform/base/Crypto.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/bundles/BundleUtil.h"

namespace backline {
namespace {

namespace fs = std::filesystem;

/// What a bundle's folder may say about it, in a file that is itself no asset.
struct BundleFolderInfo {
    static constexpr std::string_view FileName = "bundle.json";

    /// Goes into the bundle's version, so raising it makes every device fetch the bundle again.
    int Version = 1;
    bool AndroidSupported = true;
    bool IosSupported = true;
    AssetBundleType Type = AssetBundleType::Default;

    void MapJson(JsonMap& json) {
        json("version", Version)("androidSupported", AndroidSupported)("iOSSupported", IosSupported);
        json("assetBundleType", Type);
    }
};

std::string ServedPath(std::string_view relativePath) {
    // Only the platform is put in lower case, and no separator is added between it and the path.
    return fmt::format("server/{}{}", ToLower(AssetBundlesManager::GetPlatformString()), relativePath);
}

BundleFolderInfo ReadFolderInfo(const fs::path& folder) {
    try {
        // The file is optional: a folder without one is read as an empty object.
        return FromJson<BundleFolderInfo>(TryReadFile(folder / BundleFolderInfo::FileName).value_or("{}"));
    } catch (const Exception& fault) {
        Throw(ExceptionType::Content, "content/bundles/{}/{}:1: {}", folder.filename().string(),
              BundleFolderInfo::FileName, fault.Message());
    }
}

/// A bundle without assets is described but not written.
BundleInfo PackBundle(Pack& pack, const fs::path& folder) {
    const auto settings = ReadFolderInfo(folder);
    // Lower case comes before the check, so "Main-Tour" passes as "main-tour", while a space or a
    // dot is refused.
    const auto name = ToLower(folder.filename().native());
    if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") != std::string::npos)
        Throw(ExceptionType::Content, "content/bundles/{}: a bundle's name may hold only letters, digits, _ and -",
              name);

    BundleInfo bundle{.Name = name,
                      .Filename = name,
                      .IsAndroidSupported = settings.AndroidSupported,
                      .IsiOSSupported = settings.IosSupported,
                      .Type = settings.Type};
    std::map<std::string, fs::path> assets;
    // This text stands for the whole bundle: the version, then each asset's path and hash. A
    // renamed file changes it as much as an edited one, and so does another order of files.
    std::string contents = fmt::format("bundle {}\n", settings.Version);
    for (const auto& file : ListFiles(folder)) {
        if (file.filename() == BundleFolderInfo::FileName)
            continue;
        // The path starts at the bundle's own folder: bundles/tour/a.png becomes
        // Assets/tour/a.png.
        const auto& projectPath = bundle.Assets.emplace_back("Assets" / file.lexically_relative(folder.parent_path()));
        assets.emplace(NormalizeAssetPath(projectPath), file);
        contents += fmt::format("{} {}\n", projectPath, Sha256Hex(ReadFile(file)));
    }
    if (assets.empty())
        return bundle;

    // The version is drawn from the contents, so a change gets a new one without any record of earlier builds.
    bundle.Hash = Sha256Hex(contents).substr(0, 32);
    // Seven hex digits reach at most 268435455, which fits an int even after adding 1; eight could
    // overflow std::stoi. The 1 keeps the version above zero. Versions only differ from each
    // other, they don't count upwards.
    bundle.Version = 1 + std::stoi(bundle.Hash.substr(0, 7), nullptr, 16);

    const auto output = ServedPath(bundle.RelativePath());
    // The writer's code is part of the key but not of the hash, so a change to it packs the file
    // again under the same version.
    pack.Produce(output, contents + pack.CodeKey("src/platform/bundles/Bundle.cpp"), [&] {
        const TemporaryDirectory scratch;
        Bundle::Write(scratch.Path() / name, assets);
        return ReadFile(scratch.Path() / name);
    });
    // Read back from the output, because Produce may have kept the earlier file without making any
    // bytes.
    const auto bytes = ReadFile(pack.Output() / output);
    bundle.FileSize = std::ssize(bytes);
    bundle.Crc = BundleUtil::Crc32(bytes);
    return bundle;
}

/// The game asks for an asset by its file name alone, so a second file of that name could never be reached.
void CheckFileNames(Pack& pack, const BundleManifest& manifest) {
    std::map<std::string, std::string> paths;
    for (const BundleInfo& bundle : manifest.GetAll()) {
        for (const fs::path asset : bundle.Assets) {
            const std::string source = "content/bundles" / asset.lexically_relative("Assets");
            // Names are compared in lower case and across all bundles, so Poster.png in one
            // clashes with poster.png in another. Fail only records the clash, so the rest are
            // still found.
            if (const auto [first, added] = paths.emplace(ToLower(asset.filename().native()), source); !added)
                pack.Fail(fmt::format("{}: {} has the same name", source, first->second));
        }
    }
}

const PackStep step(PackStage::Package, PackBundles);

} // namespace

void PackBundles(Pack& pack) {
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code none;
    std::vector<fs::path> folders(fs::directory_iterator(pack.Output() / "bundles", none), {});
    // Directory order is unspecified; sorting keeps the manifest, and so its version, the same
    // from run to run.
    std::ranges::sort(folders);

    BundleManifest manifest;
    // Sized beforehand so that each job writes its own slot, without a lock and in sorted order.
    manifest.BundleInfos.resize(folders.size());
    pack.Parallel(folders.size(), [&](std::size_t i) { manifest.BundleInfos[i] = PackBundle(pack, folders[i]); });
    std::erase_if(manifest.BundleInfos, [](const BundleInfo& bundle) { return bundle.Assets.empty(); });
    CheckFileNames(pack, manifest);
    // Hashed before the version is filled in, then turned into text again below so that the
    // written manifest carries it.
    manifest.Version = Sha256Hex(ToJson(manifest)).substr(0, 12);

    const auto output = ServedPath(AssetBundlesManager::GetGlobalManifestFilename());
    const auto text = ToJson(manifest);
    pack.Write(output, text);
    pack.Write(output + ".cks", Sha256Hex(text));
}

} // namespace backline
