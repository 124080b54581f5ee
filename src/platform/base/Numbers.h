#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace backline {

/// The nearest integer, halves to the even neighbour. Saturates, and gives 0 for NaN.
inline int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::rint(value), Limits::min(), Limits::max()));
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 for an empty range.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

} // namespace backline
