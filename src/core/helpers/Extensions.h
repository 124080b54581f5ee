#pragma once

#include <utility>

namespace backline {

inline namespace NumberExtensions {

/// Not clamped: a value outside the first range lands outside the second.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

} // namespace NumberExtensions

inline namespace Extensions {

/// Calls a callback that may be absent. It calls a copy, so the callback may replace or drop the original.
template <class Callback, class... Args>
void SafeInvoke(Callback callback, Args&&... arguments) {
    if (callback)
        callback(std::forward<Args>(arguments)...);
}

} // namespace Extensions

namespace EnvUtils {

/// The game is always its own program: there is no host editor to run it in.
constexpr bool IsRunningInEditor() {
    return false;
}

} // namespace EnvUtils
} // namespace backline
