/*
 * Keeps the newest byte count and two older samples, from which the speed is measured over a
 * moving window.
 */
#include "core/content/Progress.h"

#include "platform/base/Clock.h"

namespace backline {
namespace {

float InUnit(double bytes, Progress::UNIT unit) {
    // BYTE counts as 0 and MB as 2, so 3145728 bytes are 3145728 / 1024² = 3 MB.
    return static_cast<float>(bytes / std::pow(1024.0, static_cast<int>(unit)));
}

} // namespace

Progress::Progress(std::int64_t totalSize, std::int64_t completedSize)
    : TotalSize(totalSize), _latest{Clock::UtcNow(), completedSize}, _checkpoint(_latest), _earlierCheckpoint(_latest) {
}

void Progress::SetCompletedSize(std::int64_t size) {
    _latest = {Clock::UtcNow(), size};
    // With updates at 0, 1, 1.5 and 2 seconds, the speed at 1.5 is measured from 0, and at 2 from
    // 1.
    if (_latest.Time - _checkpoint.Time >= std::chrono::seconds(1))
        _earlierCheckpoint = std::exchange(_checkpoint, _latest);
}

float Progress::Value() const {
    return TotalSize < 1 ? 0 : GetCompletedSize() / GetTotalSize();
}

float Progress::GetTotalSize(UNIT unit) const {
    return InUnit(static_cast<double>(TotalSize), unit);
}

float Progress::GetCompletedSize(UNIT unit) const {
    return InUnit(static_cast<double>(_latest.Size), unit);
}

float Progress::GetSpeed(UNIT unit) const {
    const double seconds = TotalSeconds(_latest.Time - _earlierCheckpoint.Time);
    return seconds > 0 ? InUnit(static_cast<double>(_latest.Size - _earlierCheckpoint.Size) / seconds, unit) : 0;
}

} // namespace backline
