#include "platform/base/Random.h"

#include "platform/base/Clock.h"
#include "platform/base/Global.h"

#include <random>

namespace backline {

namespace {

// Each run of the game seeds every thread's generator anew.
std::atomic<int> run = 0;
const bool startsAfresh = OnStartAfresh([] { ++run; });

} // namespace

Random& Random::Shared() {
    thread_local int seededFor = -1;
    thread_local Random shared(0);
    if (const int now = run; std::exchange(seededFor, now) != now)
        shared = Random(Clock::IsStepped() ? 1 : std::random_device()());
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
