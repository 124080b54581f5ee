/*
 * Brings asset bundles and sound packages onto the device and gets them ready for use. The
 * start-up download is a chain of callbacks: manifest, list of missing bundles, bundles, sound
 * packages. Each stage starts the next, and an error on the way fails the command. The extended
 * download works alike and ends with the sound of the player's own songs. Callbacks are wrapped in
 * `Step`, so that an exception thrown in one fails its command.
 */
#include "backend/content/BundleCmds.h"

#include "backend/content/DownloadAudioPackagesCommand.h"
#include "core/content/AssetBundlesManager.h"
#include "core/content/WebRequestDownloader.h"
#include "core/helpers/Extensions.h"
#include "core/helpers/MainThread.h"
#include "model/contracts/IAudioProducer.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "platform/base/Log.h"
#include "platform/base/Ranges.h"
#include "platform/base/ServiceContainer.h"
#include "platform/scene/Prefab.h"

namespace backline {
namespace {

constexpr Logger Log{"BundleCmds"};

// Lists each package once, in the order of first appearance: songs with packages a, b and b, c
// give a, b, c. Each id must be in the static data, as `at` has no fallback; the caller runs this
// inside a step.
std::vector<std::string> SoundPackagesOf(const std::vector<int>& songIds) {
    std::vector<std::string> packages;
    for (const int songId : songIds) {
        const SongDetails& song = StaticData::Instance().SongDetailsById.at(songId);
        for (const std::string& name : song.AudioPackages()) {
            if (!Contains(packages, name))
                packages.push_back(name);
        }
    }
    return packages;
}

// Starts loading one figure, such as "performer7" for id 7, and returns without waiting. The
// callback keeps its own copy of `path`, since it may run after this function has ended. An
// unknown performer or a failed load is only logged.
void WarmUp(const Performer& performer) {
    if (!StaticData::Instance().PerformersById.contains(performer.Id()))
        return Log.Error("Invalid character Id found in player inventory!");

    Log.Info(" - performer in inventory:{} name:{}", performer.Id(), EnumName(performer.Role()));
    const std::string path = fmt::format("performer{}", performer.Id());
    AssetBundlesManager::Load<Prefab>(path, [path](const std::shared_ptr<Prefab>& figure) {
        if (figure)
            Log.Info("Successfully caches {}", path);
        else
            Log.Error(" - Performer not found:{}", path);
    }).Detach();
}

} // namespace

// `ifDownloading` hears true with each progress report of the bundles, and false once the sound
// packages are in. When no bundle is missing, it hears only the false.
PreloadEssentialBundles& PreloadEssentialBundles::BundleProgressCallback(std::function<void(float)> progress,
                                                                         std::function<void(bool)> ifDownloading) {
    _progress = std::move(progress);
    _ifDownloading = std::move(ifDownloading);
    return *this;
}

void PreloadEssentialBundles::Execute() {
    Notifier.OnStarting();
    // The caller gets control back before the first request is made.
    MainThread::DispatchOnNextFrame(Step([this] { DownloadManifest(); }));
}

void PreloadEssentialBundles::DownloadManifest() {
    const std::string url = AssetBundlesManager::GetRemoteBase();
    Log.Info("Start downloading from server:{}", url);
    // Kept as a member because the later stages, which run from callbacks, use the same
    // downloader.
    _downloader = std::make_shared<WebRequestDownloader>(url);

    Log.Info("Downloading manifest...");
    const std::string file = AssetBundlesManager::GetGlobalManifestFilename();
    const auto done = Step([this](const BundleManifest& manifest) { FindMissing(manifest.GetEssentialBundleInfo()); });
    const auto failed = LogAndFail(fmt::format("Downloads BundleManifest{0}  failure.Error:", file));
    _downloader->DownloadManifest(file, {done, failed}).Detach();
}

void PreloadEssentialBundles::FindMissing(const std::vector<BundleInfo>& essential) {
    Log.Info("Get download list...");
    const auto done = Step([this](const std::vector<BundleInfo>& missing) { DownloadBundles(missing); });
    _downloader->GetDownloadList(essential, {done, LogAndFail("Error getting bundle information from manifest:")})
        .Detach();
}

void PreloadEssentialBundles::DownloadBundles(const std::vector<BundleInfo>& missing) {
    // Without bundles to fetch, the first half of the progress is never reported, and the first
    // value heard is 0.5 or more.
    if (missing.empty()) {
        Log.Info("No need to download bundle. They are all in local.");
        return DownloadSoundPackages();
    }

    const auto done = Step([this](bool) {
        Log.Info("Download asset bundle OK");
        DownloadSoundPackages();
    });
    // Bundles that are 0.6 done report 0.3.
    const auto progressed = Step([this](const Progress& progress) {
        SafeInvoke(_progress, progress.Value() * 0.5f);
        SafeInvoke(_ifDownloading, true);
    });
    _downloader->DownloadBundles(missing, {done, LogAndFail("Downloads AssetBundle failure.Error:"), progressed})
        .Detach();
}

void PreloadEssentialBundles::DownloadSoundPackages() {
    // Both ways through `DownloadBundles` meet here. The manager is initialized after the bundles
    // have arrived and before the sound packages, which are looked up and loaded through it.
    AssetBundlesManager::Initialize();
    const auto packages = MakeCmd<DownloadAudioPackagesCommand>(StaticData::Instance().InitialSongPackages);
    // Sound packages that are 0.5 done report 0.75, so the bar goes on from where the bundles left
    // it.
    packages->OnProgress(Step([this](float progress) { SafeInvoke(_progress, progress * 0.5f + 0.5f); }));
    RunInner(packages, [this] {
        SafeInvoke(_ifDownloading, false);
        MainThread::DispatchOnNextFrame(Step([this] { Succeed(); }));
    });
}

// Builds the error callback for the first three stages. The prefix is moved into it, as the
// callback outlives this call.
std::function<void(const Exception&)> PreloadEssentialBundles::LogAndFail(std::string prefix) {
    return Step([this, prefix = std::move(prefix)](const Exception& error) {
        Log.Error(prefix + error.Message());
        Fail(error);
    });
}

void DownloadExtendedBundlesCmd::Execute() {
    Notifier.OnStarting();
    const auto done = Step([this](const std::vector<Bundle>&) {
        RunInner(MakeCmd<DownloadMissingAudioBundlesCmd>(), [this] {
            Log.Debug("Extended asset download complete");
            MainThread::DispatchOnNextFrame(Step([this] { Succeed(); }));
        });
    });
    // Ends the command before the sound is tried; a failure there is handled by `RunInner`.
    const auto failed = Step([this](const Exception& error) {
        Log.Error("Error downloading extended assets. e: {0}", error.Message());
        Fail(error);
    });
    // The step is called on the spot, while the locals it refers to still exist. It covers an
    // exception thrown before the download has begun, which `failed` would not hear of.
    Step([&] { AssetBundlesManager::DownloadExtendedAssetBundles({done, failed}).Detach(); })();
}

DownloadMissingAudioBundlesCmd::DownloadMissingAudioBundlesCmd()
    : DownloadMissingAudioBundlesCmd(AppModel::ReadUser()) {}

// The ids are collected now, so a song gained between construction and `Execute` is not among
// them. The guard is read here and not kept.
DownloadMissingAudioBundlesCmd::DownloadMissingAudioBundlesCmd(const UserReadGuard& user) {
    for (const SongPtr& song : user.Inventory().Songs()) {
        if (song->IsPlayableSong())
            _songsToValidate.push_back(song->Id());
    }
}

void DownloadMissingAudioBundlesCmd::Execute() {
    Notifier.OnStarting();
    // The packages are worked out inside the step, so an id without song details fails the command
    // instead of throwing at the caller.
    Step([this] { FinishWith(MakeCmd<DownloadAudioPackagesCommand>(SoundPackagesOf(_songsToValidate))); })();
}

void LoadBundles::Execute() {
    Notifier.OnStarting();
    AssetBundlesManager::Initialize();
    // The read access ends with this statement and is not held while the loads are started.
    const auto performers = AppModel::ReadUser().Inventory().Performers();
    for (const PerformerPtr& performer : performers)
        WarmUp(*performer);
    // The timer knows nothing of the loads: the command succeeds even if a figure is late or
    // missing.
    Scheduler::Timer(0.5, Step([this] { Succeed(); })).Detach();
}

void AudioInitializeCmd::Execute() {
    Notifier.OnStarting();
    Resolve<IAudioProducer>().Initialize();
    Succeed();
}

} // namespace backline
