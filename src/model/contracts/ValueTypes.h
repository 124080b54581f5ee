#pragma once

#include <algorithm>

namespace backline {

/// A flag that takes effect after some steps of an animation.
struct DelayedBool {
    bool Value = false;
    int StepDelay = 0;

    bool operator==(const DelayedBool&) const = default;
};

/// Its ends are put in order.
struct IntRange {
    IntRange() = default;
    IntRange(int min, int max) : Min(std::min(min, max)), Max(std::max(min, max)) {}

    int Min = 0;
    int Max = 0;

    bool operator==(const IntRange&) const = default;
};

/// A stretch of a slider's steps. Its ends are put in order.
struct SliderIntRange {
    SliderIntRange() = default;
    SliderIntRange(int minStep, int maxStep, int stepCount)
        : MinStep(std::min(minStep, maxStep)), MaxStep(std::max(minStep, maxStep)), StepCount(stepCount) {}

    int MinStep = 0;
    int MaxStep = 0;
    int StepCount = 0;

    bool operator==(const SliderIntRange&) const = default;
};

} // namespace backline
