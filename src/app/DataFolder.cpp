#include "app/DataFolder.h"

#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/sdk/Device.h"

#include <cstring>
#include <sys/file.h>

namespace backline {

DataFolder::DataFolder() {
    const auto& path = DataDirectory();
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    _folder.reset(opendir(path.c_str()));
    if (!_folder)
        Throw(ExceptionType::Io, "Cannot open {}: {}", path.string(),
              failure ? failure.message() : std::strerror(errno));

    // The system lets go of the lock however the process ends, so a crash leaves none behind.
    if (flock(dirfd(_folder.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        Throw(ExceptionType::Io, "Backline is already running on {}", path.string());
    // Nothing else writes here while the lock is held, so any temporary file is one that a crash cut short.
    RemoveLeftOvers(path);

    const auto probe = path / "probe";
    WriteFile(probe, "Can this folder be written?", Durability::Rebuildable);
    std::filesystem::remove(probe);
    sdk::Device::UniqueId();
}

} // namespace backline
