#include "app/DataFolder.h"

#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/sdk/Device.h"

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace backline {
namespace {

void CheckUsable(int descriptor) {
    const auto& folder = DataDirectory();
    // The system lets go of the lock however the process ends, so a crash leaves none behind.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        Throw(ExceptionType::Io, "Backline is already running on {}", folder.string());

    const auto probe = folder / "probe";
    WriteFile(probe, "Can this folder be written?", Durability::Rebuildable);
    std::filesystem::remove(probe);
    sdk::Device::UniqueId();
}

} // namespace

DataFolder::DataFolder() {
    std::error_code failure;
    std::filesystem::create_directories(DataDirectory(), failure);
    _descriptor = open(DataDirectory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        Throw(ExceptionType::Io, "Cannot open {}: {}", DataDirectory().string(),
              failure ? failure.message() : std::strerror(errno));
    }
    try {
        CheckUsable(_descriptor);
    } catch (...) {
        close(_descriptor);
        throw;
    }
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

} // namespace backline
