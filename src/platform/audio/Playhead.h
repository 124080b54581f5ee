#pragma once

#include "platform/base/Clock.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace backline {

/// The position of a playing sound, steady from frame to frame. Some sound cards report theirs only in whole mixing
/// periods of 20 ms or more, so it runs on the clock and leans towards what they say.
class Playhead {
public:
    /// The next report is taken as it is: call it whenever the sound starts.
    void Reset() { _followedAt.reset(); }

    /// Answers the same throughout a frame.
    double Follow(double reported) {
        constexpr double Jump = 0.06;
        constexpr double SettlingSeconds = 0.25;
        const double elapsed = Clock::Time() - _followedAt.value_or(0);
        const double expected = _position + elapsed;
        if (!_followedAt || std::abs(reported - expected) > Jump)
            _position = reported;
        else
            _position = std::lerp(expected, reported, std::min(1.0, elapsed / SettlingSeconds) / 2);
        _followedAt = Clock::Time();
        return _position;
    }

private:
    double _position = 0;
    std::optional<double> _followedAt;
};

} // namespace backline
