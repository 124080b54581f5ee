#include "platform/base/Random.h"

#include "platform/base/Clock.h"

#include <random>

namespace backline {

Random& Random::Shared() {
    thread_local Random shared(Clock::IsStepped() ? 1 : std::random_device()());
    return shared;
}

int Random::Range(int from, int to) {
    return to <= from ? from : std::uniform_int_distribution(from, to - 1)(*this);
}

float Random::Value() {
    return static_cast<float>((*this)() >> 40) * 0x1p-24f;
}

// SplitMix64.
Random::result_type Random::operator()() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace backline
