#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <limits>

namespace backline {

/// Samples the frame rate for the concert's heartbeat.
class FPSTracker : public Component {
    BACKLINE_TYPE(Component);

public:
    struct Info {
        int MeanFps = 0;
        /// The largest int while there is no sample.
        int MinFps = 0;
    };

    /// Covers the samples since the last call.
    Info GetFPSInfo();

private:
    static constexpr int NoSample = std::numeric_limits<int>::max();

    void Update() override;

    float _updateIntervalSeconds = 1;
    float _deltaTime = 0;
    int _frameCount = 0;
    int _minFps = NoSample;
    std::size_t _fpsBufferIndex = 0;
    std::array<int, 20> _fpsBuffer{};
};

} // namespace backline
