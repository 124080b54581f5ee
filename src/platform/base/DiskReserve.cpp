#include "platform/base/DiskReserve.h"

#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <random>

namespace backline {
namespace {

constexpr Logger Log{"DiskReserve"};
constexpr std::size_t Chunk = 64 << 10;

struct Registry {
    std::mutex Mutex;
    std::map<std::filesystem::path, std::unique_ptr<DiskReserve>> Reserves;
    std::function<void()> Listener;
};

Registry& TheRegistry() {
    return RunGlobal<Registry>();
}

void TellGivenUp() {
    auto& registry = TheRegistry();
    std::function<void()> listener;
    {
        const std::scoped_lock lock(registry.Mutex);
        listener = registry.Listener;
    }
    if (listener)
        listener();
}

} // namespace

DiskReserve& DiskReserve::In(const std::filesystem::path& folder) {
    auto& registry = TheRegistry();
    const std::scoped_lock lock(registry.Mutex);
    auto& reserve = registry.Reserves[folder.lexically_normal()];
    if (!reserve)
        reserve = std::make_unique<DiskReserve>(folder);
    return *reserve;
}

void DiskReserve::WhenGivenUp(std::function<void()> listener) {
    auto& registry = TheRegistry();
    const std::scoped_lock lock(registry.Mutex);
    registry.Listener = std::move(listener);
}

DiskReserve::DiskReserve(std::filesystem::path folder) : _file(std::move(folder) / "reserve") {}

void DiskReserve::Keep(const std::function<void()>& write) {
    try {
        write();
        if (_hasTold && HasRoomBeside())
            _hasTold = false;
        return;
    } catch (const std::exception& failure) {
        if (Exception::From(failure).Type() != ExceptionType::DiskFull || !GiveUp())
            throw;
    }
    struct RefillAfter {
        DiskReserve& Reserve;
        ~RefillAfter() { Reserve.Refill(); }
    } refill{*this};
    write();
}

bool DiskReserve::HasRoomBeside() const {
    struct statvfs disk {};
    return statvfs(_file.parent_path().c_str(), &disk) == 0 &&
           static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize >= Size;
}

bool DiskReserve::GiveUp() {
    const std::scoped_lock lock(_mutex);
    std::error_code failure;
    if (std::filesystem::symlink_status(_file, failure).type() != std::filesystem::file_type::regular)
        return false;
    const auto size = std::filesystem::file_size(_file, failure);
    if (failure || size == 0 || !std::filesystem::remove(_file, failure))
        return false;
    Log.Warn("The disk is full: {} bytes held back in {} were given up", size, _file.string());
    // Once for as long as the disk stays full.
    if (!_hasTold.exchange(true))
        TellGivenUp();
    return true;
}

void DiskReserve::Refill() {
    const std::scoped_lock lock(_mutex);
    // Whatever stands in its place is set aside, as for every other file of the folder; never followed, since a link
    // could lead the writes elsewhere.
    try {
        SetAsideUnlessFile(_file);
    } catch (const std::exception& failure) {
        return Log.Warn("Cannot hold back room in {}: {}", _file.string(), failure.what());
    }
    const Descriptor reserve(OpenWithoutWaiting(_file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW, 0600));
    const int file = reserve.Value;
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0)
        return;
    // A larger file, or one with holes, may hold back less than it seems to.
    auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > Size || static_cast<std::uintmax_t>(status.st_blocks) * 512 < size) {
        if (ftruncate(file, 0) != 0)
            return;
        size = 0;
    }
    // Written rather than only allotted, since some file systems cannot allot ahead, in bytes that do not compress,
    // and in pieces, so that a disk with less room still holds back what it has.
    static const auto noise = [] {
        std::array<char, Chunk> bytes{};
        std::ranges::generate(bytes, std::minstd_rand{});
        return bytes;
    }();
    while (size < Size) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(Chunk, Size - size));
        const auto written = pwrite(file, noise.data(), wanted, static_cast<off_t>(size));
        if (written <= 0)
            return;
        size += static_cast<std::uintmax_t>(written);
    }
}

} // namespace backline
