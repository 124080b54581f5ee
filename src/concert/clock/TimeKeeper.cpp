/*
 * Advances the song clock while working off its desync by halves.
 */
#include "concert/clock/TimeKeeper.h"

#include <algorithm>
#include <cmath>

namespace backline {

void TimeKeeper::AddTime(float seconds) {
    const float length = std::abs(seconds);
    const float fraction = 1 - std::pow(0.5f, length / _halfLife);
    const float limit = length * MaxAdjustmentMultiplier;
    // With a half-life of 1, a step of 1 and a desync of 0.4, the share is 0.2, below the limit of
    // 0.3, so the clock moves by 0.8. A negative desync makes the step longer instead.
    const float share = std::clamp(fraction * _desync, -limit, limit);
    _desync -= share;
    _deltaTime = seconds - share;
    _time += _deltaTime;
}

void TimeKeeper::ResetTime(float time) {
    _time = time;
    _desync = 0;
}

} // namespace backline
