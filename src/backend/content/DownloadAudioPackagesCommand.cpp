/*
 * Downloads a list of sound packages in order, one at a time. `Execute` checks the names before
 * the first download, then `DownloadFrom` skips what is present, loads one package, and is called
 * again from the success callback with the next index. The position travels in the callbacks
 * rather than in a member. A package that fails ends the command, and those after it are not
 * tried.
 */
#include "backend/content/DownloadAudioPackagesCommand.h"

#include "core/content/AssetBundlesManager.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace backline {
namespace {

constexpr Logger Log{"DownloadAudioPackagesCommand"};

} // namespace

DownloadAudioPackagesCommand::DownloadAudioPackagesCommand(std::vector<std::string> audioPackagesToDownload)
    : _audioPackagesToDownload(std::move(audioPackagesToDownload)) {}

DownloadAudioPackagesCommand& DownloadAudioPackagesCommand::OnProgress(std::function<void(float)> onProgress) {
    _onProgress = std::move(onProgress);
    return *this;
}

void DownloadAudioPackagesCommand::Execute() {
    Notifier.OnStarting();
    if (_audioPackagesToDownload.empty())
        return Succeed();
    // The names come from the backend, and become files'.
    for (const std::string& name : _audioPackagesToDownload) {
        // One unfit name fails the whole command before anything is fetched.
        if (!IsSafeFileName(name) || name.find("..") != std::string::npos)
            return Fail(Exception(ExceptionType::InvalidArgument, "Not a sound package's name: " + name));
    }
    // As a step, so that a name which the manifest lacks fails the command.
    Step([this] { DownloadFrom(0); })();
}

void DownloadAudioPackagesCommand::DownloadFrom(std::size_t first) {
    const auto& names = _audioPackagesToDownload;
    // With four packages of which the first two are present, `next` goes from 0 to 2. Reaching the
    // end means that nothing is left to load.
    std::size_t next = first;
    while (next < names.size() && AssetBundlesManager::BundleExists<TextAsset>(names[next] + "_pck"))
        ++next;
    if (next == names.size()) {
        Log.Info("Downloaded Audio Asset Dependencies: {}", ToJson(names));
        return Succeed();
    }

    // Skipped packages count as done: with `next` at 2 of 4 and that package half loaded, the
    // report is (2 + 0.5) / 4 = 0.625. If all are present already, nothing is reported.
    const auto progressed = [this, next](float progress) {
        if (_onProgress)
            _onProgress((static_cast<float>(next) + progress) / static_cast<float>(_audioPackagesToDownload.size()));
    };
    AssetBundlesManager::LoadSongBundle(names[next], Step([this, next] { DownloadFrom(next + 1); }), FailStep(),
                                        Step(progressed))
        .Detach();
}

} // namespace backline
