#pragma once

#include <cstdint>

namespace backline {

/// A small, fast generator for games of chance and effects; tokens come from Crypto.h. It serves std::shuffle too.
class Random {
public:
    using result_type = std::uint64_t;

    explicit Random(std::uint64_t seed) : _state(seed) {}
    /// The calling thread's generator. Under the stepped clock it always starts from the same seed.
    static Random& Shared();

    /// From `from` up to but not including `to`; `from` when the range is empty.
    int Range(int from, int to);
    float Range(float from, float to) { return from + (to - from) * Value(); }
    /// In [0, 1).
    float Value();

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT64_MAX; }
    result_type operator()();

private:
    std::uint64_t _state;
};

} // namespace backline
