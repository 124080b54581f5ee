/*
 * Counts frames over an interval, stores each interval's rate, and hands out mean and minimum on
 * request, starting afresh afterwards.
 */
#include "concert/clock/FPSTracker.h"

#include "platform/base/Clock.h"

#include <numeric>

namespace backline {

BACKLINE_MEMBERS(FPSTracker, _updateIntervalSeconds);

FPSTracker::Info FPSTracker::GetFPSInfo() {
    // Empty slots hold 0 and are left out of the mean: 60, 50 and 17 empty slots give 55 and not
    // 5.
    const auto samples = static_cast<int>(std::ranges::count_if(_fpsBuffer, [](int fps) { return fps > 0; }));
    const int sum = std::accumulate(_fpsBuffer.begin(), _fpsBuffer.end(), 0);
    _fpsBuffer = {};
    _fpsBufferIndex = 0;
    return {.MeanFps = samples > 0 ? sum / samples : 0, .MinFps = std::exchange(_minFps, NoSample)};
}

void FPSTracker::Update() {
    ++_frameCount;
    _deltaTime += Clock::DeltaTime();
    if (_deltaTime < _updateIntervalSeconds)
        return;

    // The fraction is dropped: 61 frames in 1.01 seconds count as 60.
    const auto fps = static_cast<int>(static_cast<float>(_frameCount) / _deltaTime);
    _frameCount = 0;
    _deltaTime = 0;
    _minFps = std::min(_minFps, fps);
    _fpsBuffer[_fpsBufferIndex] = fps;
    // The index stops at the last slot, which keeps writes in bounds; from then on each new sample
    // replaces the one there.
    _fpsBufferIndex = std::min(_fpsBufferIndex + 1, _fpsBuffer.size() - 1);
}

} // namespace backline
