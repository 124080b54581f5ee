#include "platform/sdk/Journal.h"

#include "platform/base/Clock.h"
#include "platform/sdk/ServiceFiles.h"

#include <mutex>

namespace backline::sdk {
namespace {

constexpr std::uintmax_t RotationSize = 1 << 20;

struct Entry {
    DateTime Time;
    std::string Event;
    Fields Data;

    void MapJson(JsonMap& json) { json("time", Time)("event", Event)("data", Data); }
};

} // namespace

void Journal::Write(std::string_view event, Fields fields) const {
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);

    const auto file = ServiceFile(_fileName);
    std::error_code failure;
    if (const auto size = std::filesystem::file_size(file, failure); !failure && size > RotationSize)
        std::filesystem::rename(file, file.string() + ".old", failure);
    try {
        AppendToFile(file, ToJson(Entry{Clock::UtcNow(), std::string(event), std::move(fields)}) + '\n');
    } catch (const std::exception&) {
        // What cannot be written is lost, as it would be on its way to a service.
    }
}

std::string Journal::Read() const {
    // A write may take it a line past the size at which it is set aside for a new one.
    return TryReadFile(ServiceFile(_fileName), 2 * RotationSize).value_or("");
}

} // namespace backline::sdk
