#pragma once

#include "model/commands/CmdBase.h"

namespace backline {

class IDownloader;
class UserReadGuard;
struct BundleInfo;

/// The start-up's download: the manifest, the essential bundles that the device lacks, then the first sound packages.
class PreloadEssentialBundles : public CmdBase {
public:
    /// The bundles fill the first half of the progress, by size, and the sound packages the second, by count.
    PreloadEssentialBundles& BundleProgressCallback(std::function<void(float)> progress,
                                                    std::function<void(bool)> ifDownloading);
    void Execute() override;

private:
    void DownloadManifest();
    void FindMissing(const std::vector<BundleInfo>& essential);
    void DownloadBundles(const std::vector<BundleInfo>& missing);
    void DownloadSoundPackages();
    std::function<void(const Exception&)> LogAndFail(std::string prefix);

    std::shared_ptr<IDownloader> _downloader;
    std::function<void(float)> _progress;
    std::function<void(bool)> _ifDownloading;
};

/// The bundles that can wait until after the start-up, then the sound of the songs that the player owns.
class DownloadExtendedBundlesCmd : public CmdBase {
public:
    void Execute() override;
};

/// Brings the packages of songs, and of their previews, onto the device.
class DownloadMissingAudioBundlesCmd : public CmdBase {
public:
    /// For the songs that the player owns.
    DownloadMissingAudioBundlesCmd();
    explicit DownloadMissingAudioBundlesCmd(const UserReadGuard& user);
    explicit DownloadMissingAudioBundlesCmd(std::vector<int> songIds) : _songsToValidate(std::move(songIds)) {}

    void Execute() override;

private:
    std::vector<int> _songsToValidate;
};

/// Warms up the figures of the player's performers. It gives the loads half a second, and does not wait for them.
class LoadBundles : public CmdBase {
public:
    void Execute() override;
};

class AudioInitializeCmd : public CmdBase {
public:
    void Execute() override;
};

} // namespace backline
