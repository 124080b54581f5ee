#pragma once

#include "model/commands/CmdBase.h"

#include <string>
#include <vector>

namespace backline {

/// Brings sound packages onto the device one after another, skipping those that are there.
class DownloadAudioPackagesCommand : public CmdBase {
public:
    explicit DownloadAudioPackagesCommand(std::vector<std::string> audioPackagesToDownload);

    /// From 0 to 1, each package counting the same.
    DownloadAudioPackagesCommand& OnProgress(std::function<void(float)> onProgress);
    void Execute() override;

private:
    void DownloadFrom(std::size_t first);

    std::vector<std::string> _audioPackagesToDownload;
    std::function<void(float)> _onProgress;
};

} // namespace backline
