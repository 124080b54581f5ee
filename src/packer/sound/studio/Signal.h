#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

/// Stereo sound in memory, and the studio's processing of it.
namespace backline::score {

inline constexpr int SampleRate = 44100;

struct Frame {
    float Left = 0;
    float Right = 0;
};

using Signal = std::vector<Frame>;

inline std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

inline float GainOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// A second-order filter of one channel.
class Biquad {
public:
    static Biquad HighPass(double hertz, double quality);
    static Biquad HighShelf(double hertz, double decibels);

    float operator()(float sample) {
        // The offset keeps a decaying state out of the denormal range, where arithmetic is many times slower.
        const double input = sample + 1e-20;
        const double output = _b0 * input + _z1;
        _z1 = _b1 * input - _a1 * output + _z2;
        _z2 = _b2 * input - _a2 * output + 1e-20;
        return static_cast<float>(output);
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double _b0, _b1, _b2, _a1, _a2;
    double _z1 = 0;
    double _z2 = 0;
};

void Filter(Signal& signal, const Biquad& filter);
void Scale(Signal& signal, float leftGain, float rightGain);
void Add(Signal& sum, std::span<const Frame> signal, float gain = 1);
void FadeEnds(Signal& signal, double inSeconds, double outSeconds);

/// Delays the right side, which spreads one instrument into a pair.
void Widen(Signal& signal, double seconds);

/// Adds repeats that alternate between the sides.
void AddEcho(Signal& signal, double seconds, float gain);

/// Adds the sound of `send` in a hall to `sum`.
void AddReverb(Signal& sum, const Signal& send, float gain = 1);

float Peak(const Signal& signal);

/// Gated loudness in LUFS: how loud it is while it sounds, however much of it is silence.
float Loudness(const Signal& signal);

/// Turns all stems down together wherever `backing` with any one of `leads` would pass `ceiling`.
void Limit(Signal& backing, std::span<Signal> leads, float ceiling);

} // namespace backline::score
