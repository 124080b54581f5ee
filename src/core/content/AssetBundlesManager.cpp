/*
 * Finds, fetches and decodes the assets of one manifest at a time. Initialize puts a Content in
 * place that holds the index of file names, the bundle loader and one source for each bundle used.
 * A load turns kind and name into a lower-case file name, Locate finds the bundle, the loader
 * brings it, and the asset is decoded through that bundle's source. Sound packages go another way:
 * their bytes are written to a file in the data folder. Failures of a load reach the caller's
 * result instead of being thrown.
 */
#include "core/content/AssetBundlesManager.h"

#include "core/content/AutoMappingShortPathParser.h"
#include "core/helpers/Extensions.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/ClientVersionHelper.h"
#include "core/settings/VivizevavoPlayerPrefs.h"
#include "platform/base/Files.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/bundles/BundleLoader.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Scenes.h"
#include "platform/sdk/Device.h"

namespace backline::AssetBundlesManager {
namespace {

namespace fs = std::filesystem;

constexpr Logger Log{"AssetBundlesManager"};
constexpr std::string_view SoundPackageSuffix = "_pck.bytes";

/// One bundle's files by name, for its assets and for what they refer to.
class BundleSource final : public AssetSource {
public:
    // The index covers this one bundle, so a reference is resolved inside it even when another
    // bundle has a file of the same name.
    BundleSource(std::shared_ptr<BundleLoader> loader, const BundleInfo& bundle)
        : _loader(std::move(loader)), _bundleName(bundle.Name), _paths({.BundleInfos = {bundle}}) {}

    std::optional<std::string> ReadBytes(std::string_view name, std::string_view extension) override {
        const auto path = _paths.Parse(ToLower(name).append(extension));
        return path ? std::optional(_loader->Read(_bundleName, path->AssetName)) : std::nullopt;
    }

private:
    std::shared_ptr<BundleLoader> _loader;
    std::string _bundleName;
    AutoMappingShortPathParser _paths;
};

/// Everything that belongs to one manifest.
struct Content {
    // Parser is declared before Loader and so reads the manifest before it is moved away. With the
    // two declarations swapped, the index would be built from a moved-from manifest.
    Content(BundleManifest manifest, std::string remoteBase)
        : Parser(manifest), Loader(std::make_shared<BundleLoader>(std::move(manifest), std::move(remoteBase))) {}

    std::shared_ptr<BundleSource> SourceOf(const BundleInfo& bundle) {
        // Sources are made at first use and kept, so that later loads from a bundle share one
        // source and UnloadUnused can reach it.
        auto& source = Sources[bundle.Name];
        if (!source)
            source = std::make_shared<BundleSource>(Loader, bundle);
        return source;
    }

    AutoMappingShortPathParser Parser;
    std::shared_ptr<BundleLoader> Loader;
    std::map<std::string, std::shared_ptr<BundleSource>> Sources;
    // Held here, so that it lasts just as long as the content it serves.
    Subscription SceneChanges = Scenes::Loaded().Subscribe([](const std::string&) { UnloadUnused(); });
};

std::optional<Content>& Current() {
    return RunGlobal<std::optional<Content>>();
}

// The reference holds only until the next Initialize, which destroys this content and builds
// another in its place.
Content& RequireContent() {
    if (!Current())
        Throw(ExceptionType::InvalidOperation, "bundleResources is null in AssetBundlesManager");
    return *Current();
}

/// The file name of an asset of that kind.
std::string CheckAssetTypeExtension(AssetKind kind, std::string_view name) {
    auto fileName = ToLower(name);
    // Matters for kinds without an extension of their own: "Songs.JSON" becomes "songs.json",
    // "Songs" becomes "songs.bytes", and "songs.bytes" stays as it is.
    const std::string_view textExtension = fileName.ends_with(".json") ? ".json" : ".bytes";
    const auto extension = kind.Extension.empty() ? textExtension : kind.Extension;
    return fileName.ends_with(extension) ? fileName : fileName.append(extension);
}

struct Location {
    // A reference and not a copy, so a Location is for use at once and not for keeping.
    const BundleInfo& Bundle;
    std::string AssetPath;
};

// Throws for a name that the manifest does not list. Callers that must not throw ask the parser
// first, as LoadAssetOrNull does.
Location Locate(const std::string& fileName) {
    const Content& content = RequireContent();
    const auto path = content.Parser.Parse(fileName);
    if (!path)
        Throw(ExceptionType::KeyNotFound, "pathInfo is null in AssetBundlesManager");
    const auto* bundle = content.Loader->Manifest().GetBundleInfo(path->BundleName);
    if (!bundle)
        Throw(ExceptionType::KeyNotFound, "bundle is null in AssetBundlesManager");
    return {*bundle, path->AssetName};
}

/// Starts a load; when it cannot even start, it fails in the next frame like any other.
template <class Result>
Subscription Start(const Result& result, const std::function<Subscription()>& start) {
    try {
        return start();
    } catch (const std::exception& failure) {
        // The failure is copied into a value, for the caught object is gone by the next frame.
        return Scheduler::NextFrame([result, error = Exception::From(failure)] { result.SetException(error); });
    }
}

fs::path UnpackedFile(std::string_view fileName) {
    // The name must end in the suffix, whose ten characters are cut off: "song_pck.bytes" becomes
    // "song.pck".
    const auto name = fmt::format("{}.pck", fileName.substr(0, fileName.size() - SoundPackageSuffix.size()));
    if (!IsSafeFileName(name))
        Throw(ExceptionType::InvalidArgument, "The sound package's name '{}' is unsafe", name);
    return DataDirectory() / name;
}

/// A run that ended between a download and its unpacking left no package, or that of an older version.
bool IsUnpacked(const std::string& fileName, const fs::path& bundleFile) {
    const auto matchesBundle = [&](std::string_view bytes) {
        return BundleUtil::Crc32(bytes) == Bundle(bundleFile).ChecksumOf(Locate(fileName).AssetPath);
    };
    std::error_code absent;
    const auto written = fs::last_write_time(UnpackedFile(fileName), absent);
    // The cheap tests come first: when the package is absent or older than its bundle, no checksum
    // is worked out. The error code makes an absent file an answer here and not an exception.
    return !absent && written >= fs::last_write_time(bundleFile, absent) &&
           BundleUtil::IsIntact(UnpackedFile(fileName), LargestFile, matchesBundle);
}

} // namespace

void Initialize() {
    auto remoteBase = GetRemoteBase();
    const auto file = BundleUtil::GetStorableDirectory() / GetGlobalManifestFilename();
    // Address and manifest are both obtained before the current content is touched, so when either
    // is missing an earlier content stays in place.
    Initialize(BundleManifest::Parse(ReadFile(file, BundleManifest::LargestFile)), std::move(remoteBase));
}

void Initialize(BundleManifest manifest, std::string remoteBase) {
    Current().emplace(std::move(manifest), std::move(remoteBase));
}

void InitializeFromBuild() {
    const auto folder = ContentDirectory() / "server" / ToLower(GetPlatformString());
    Initialize(BundleManifest::Parse(ReadFile(folder / GetGlobalManifestFilename())),
               "file://" + ReplaceAll(folder.native(), " ", "%20"));
}

bool IsInitialized() {
    return Current().has_value();
}

std::string GetRemoteBase() {
    auto address = VivizevavoPlayerPrefs::GetStringDecrypted(Const::AssetBundleRemoteUrlKey);
    if (address.empty())
        throw Exception("Missing cached asset bundle remote URL!");
    if (const auto& overrides = ClientOverrideSettings::GetClientOverrideSettings(); overrides.UseCustomBundleFolder())
        address += overrides.CustomBundleFolderName + "/";
    return ToLower(address + GetPlatformString());
}

std::string GetGlobalManifestFilename() {
    // The version is part of the name, so each feature version has a manifest of its own: version
    // 3 reads "manifest3.json".
    return fmt::format("manifest{0}.json", ClientVersionHelper::GetFeatureVersion());
}

std::string GetPlatformString() {
    return fmt::format("{}/", sdk::Device::Platform);
}

std::string GetAssetBundleTitleKey() {
    const std::string key = "AssetBundle";
    Log.Info("The defualt title key for AssetBundle is:{}", key);
    return key;
}

Subscription LoadSongBundle(std::string_view audioPackageName, std::function<void()> onSuccess,
                            std::function<void(const Exception&)> onError, std::function<void(float)> onProgress) {
    const ProgressResult<bool> result{[onSuccess](bool) { SafeInvoke(onSuccess); }, onError, onProgress};
    return Start(result, [&] {
        const auto fileName = ToLower(audioPackageName).append(SoundPackageSuffix);
        // The target is worked out before the load starts, so a name that cannot be used fails
        // before anything is fetched.
        const auto unpack = [result, target = UnpackedFile(fileName)](const std::string& bytes) {
            // This runs when the bytes arrive, long after Start has returned, so its catch no
            // longer covers a failed write.
            try {
                SetAsideUnlessFile(target);
                WriteFile(target, bytes);
                result.SetResult(true);
            } catch (const std::exception& failure) {
                result.SetException(failure);
            }
        };
        const auto [bundle, assetPath] = Locate(fileName);
        return Current()->Loader->LoadAsset(bundle.Name, assetPath, {unpack, result.Failed, result.Progressed});
    });
}

Subscription DownloadExtendedAssetBundles(ProgressResult<std::vector<Bundle>> result) {
    return Start(result, [&] {
        const auto& loader = RequireContent().Loader;
        std::vector<std::string> names;
        std::ranges::transform(loader->Manifest().GetExtendedBundleInfo(), std::back_inserter(names),
                               &BundleInfo::Name);
        return loader->Load(std::move(names), result);
    });
}

void UnloadUnused() {
    if (!Current())
        return;
    for (const auto& [name, source] : Current()->Sources)
        source->UnloadUnused();
}

void UnloadAllBundles() {
    if (Current())
        Current()->Loader->CloseAll();
}

Subscription LoadAsset(AssetKind kind, std::string_view name, ProgressResult<std::shared_ptr<Asset>> result) {
    return Start(result, [&] {
        const auto fileName = CheckAssetTypeExtension(kind, name);
        const BundleInfo& bundle = Locate(fileName).Bundle;
        // Holding the source, which holds the loader, keeps both alive until the load ends, even
        // if Initialize replaces the content meanwhile.
        const auto decode = [kind, fileName, result, source = Current()->SourceOf(bundle)](const auto&) {
            try {
                // The kind's extension is cut off again, as ReadBytes appends one to the name it
                // gets. A text kind has an empty extension and loses nothing: "songs.json" is
                // passed on whole.
                const auto asset = kind.Load(*source, fileName.substr(0, fileName.size() - kind.Extension.size()));
                if (!asset)
                    Throw(ExceptionType::InvalidCast, "{} holds another kind of asset", fileName);
                result.SetResult(asset);
            } catch (const std::exception& failure) {
                result.SetException(failure);
            }
        };
        return Current()->Loader->Load({bundle.Name}, {decode, result.Failed, result.Progressed});
    });
}

Subscription LoadAssetOrNull(AssetKind kind, std::string_view name,
                             std::function<void(const std::shared_ptr<Asset>&)> done) {
    const auto fileName = CheckAssetTypeExtension(kind, name);
    // A name outside the manifest is an ordinary answer and goes unlogged; the null still comes a
    // frame later, like that of a real load.
    if (!Current() || !Current()->Parser.Parse(fileName))
        return Scheduler::NextFrame([done] { done(nullptr); });
    const auto failed = [done, fileName](const Exception& error) {
        Log.Error("Load {0} failure. Error:{1}", fileName, error.ToString());
        done(nullptr);
    };
    // The name already has its extension, and a second pass through CheckAssetTypeExtension leaves
    // it unchanged.
    return LoadAsset(kind, fileName, {done, failed});
}

bool BundleExists(AssetKind kind, std::string_view name) {
    const auto fileName = CheckAssetTypeExtension(kind, name);
    const auto file = BundleUtil::Locate(Locate(fileName).Bundle);
    return file && (!fileName.ends_with(SoundPackageSuffix) || IsUnpacked(fileName, *file));
}

bool IsInBundles(AssetKind kind, std::string_view name) {
    // Asks the manifest and not the device, and answers false before Initialize, where
    // BundleExists throws.
    return Current() && Current()->Parser.Parse(CheckAssetTypeExtension(kind, name)).has_value();
}

} // namespace backline::AssetBundlesManager
