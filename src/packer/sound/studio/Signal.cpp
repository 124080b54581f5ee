/*
 * Filters, mixes, delays and measures stereo sound held in memory, a whole signal per call.
 * Filters and delay lines are locals of each call, so nothing carries over from one call to the
 * next. The functions that change a signal do so in place and keep its length, which means that an
 * echo or reverb still sounding at the last frame is cut off; a caller who wants the tail has to
 * append silence first.
 */
#include "packer/sound/studio/Signal.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <numeric>

namespace backline::score {
namespace {

double AngleOf(double hertz) {
    return 2 * std::numbers::pi * hertz / SampleRate;
}

float PeakOf(float left, float right) {
    return std::max(std::abs(left), std::abs(right));
}

// The comparison is strict, and when no power passes, the threshold itself comes back instead of
// 0/0. Loudness takes the logarithm of the result and relies on it staying above zero.
double MeanAbove(const std::vector<double>& powers, double threshold) {
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
        sum += power > threshold ? power : 0;
        count += power > threshold ? 1 : 0;
    }
    return count == 0 ? threshold : sum / count;
}

} // namespace

// Dividing everything by a0 here spares operator() that factor on every sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : _b0(b0 / a0), _b1(b1 / a0), _b2(b2 / a0), _a1(a1 / a0), _a2(a2 / a0) {}

// The three b terms add up to zero, so a constant offset is removed entirely. A higher quality
// shrinks alpha and sharpens the corner.
Biquad Biquad::HighPass(double hertz, double quality) {
    const double cosine = std::cos(AngleOf(hertz));
    const double alpha = std::sin(AngleOf(hertz)) / (2 * quality);
    return {(1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2, 1 + alpha, -2 * cosine, 1 - alpha};
}

Biquad Biquad::HighShelf(double hertz, double decibels) {
    // Divided by 40 rather than 20 because the shelf's full gain is a squared: 4 dB gives a =
    // 1.259, whose square 1.585 is 4 dB again. Far below the corner the gain is 1.
    const double a = std::pow(10, decibels / 40);
    const double cosine = std::cos(AngleOf(hertz));
    const double slope = std::sqrt(2 * a) * std::sin(AngleOf(hertz));
    const double top = a + 1 + (a - 1) * cosine;
    const double bottom = a + 1 - (a - 1) * cosine;
    return {a * (top + slope), -2 * a * (a - 1 + (a + 1) * cosine), a * (top - slope),
            bottom + slope,    2 * (a - 1 - (a + 1) * cosine),      bottom - slope};
}

void Filter(Signal& signal, const Biquad& filter) {
    // Each side needs its own copy, since a filter remembers its previous samples. The caller's
    // filter keeps its state.
    Biquad left = filter;
    Biquad right = filter;
    for (Frame& frame : signal)
        frame = {left(frame.Left), right(frame.Right)};
}

void Scale(Signal& signal, float leftGain, float rightGain) {
    for (Frame& frame : signal)
        frame = {frame.Left * leftGain, frame.Right * rightGain};
}

void Add(Signal& sum, std::span<const Frame> signal, float gain) {
    // The shorter length bounds the mix, so whatever reaches past the end of `sum` is dropped.
    for (std::size_t i = 0; i < std::min(sum.size(), signal.size()); ++i) {
        sum[i].Left += signal[i].Left * gain;
        sum[i].Right += signal[i].Right * gain;
    }
}

void FadeEnds(Signal& signal, double inSeconds, double outSeconds) {
    // The added 1 keeps the outermost frames above zero and the divisor valid for a fade of no
    // length. A fade of 3 frames gives 1/4, 2/4, 3/4 and then 1; where both ramps overlap, the
    // lower counts.
    const auto in = static_cast<float>(FramesIn(inSeconds) + 1);
    const auto out = static_cast<float>(FramesIn(outSeconds) + 1);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float gain =
            std::min({1.0f, static_cast<float>(i + 1) / in, static_cast<float>(signal.size() - i) / out});
        signal[i] = {signal[i].Left * gain, signal[i].Right * gain};
    }
}

void Widen(Signal& signal, double seconds) {
    const std::size_t delay = FramesIn(seconds);
    // Runs back to front because each frame reads an earlier one, which must not have been shifted
    // yet.
    for (std::size_t i = signal.size(); i-- > 0;)
        signal[i].Right = i >= delay ? signal[i - delay].Right : 0;
}

void AddEcho(Signal& signal, double seconds, float gain) {
    constexpr float feedback = 0.45f;
    // A ring as long as the delay: what is read at `position` was written one delay earlier and is
    // then overwritten. The delay must round to at least one frame.
    Signal line(FramesIn(seconds));
    std::size_t position = 0;
    for (Frame& frame : signal) {
        const Frame repeat = line[position];
        // The sides swap on every trip. A click of 1 on both sides returns at the left with 1, at
        // the right with 0.45, then at the left with 0.2025, each times `gain`. The tiny offset
        // keeps the fading values from turning denormal.
        line[position] = {(frame.Left + frame.Right) / 2 + repeat.Right * feedback + 1e-20f, repeat.Left * feedback};
        position = position + 1 == line.size() ? 0 : position + 1;
        frame = {frame.Left + repeat.Left * gain, frame.Right + repeat.Right * gain};
    }
}

// Eight delay lines that feed one another through a Householder matrix, darkening as they go.
void AddReverb(Signal& sum, const Signal& send, float gain) {
    // The lengths share no common factor, so the echoes of different lines seldom coincide and
    // ring.
    constexpr std::array<std::size_t, 8> lengths = {1187, 1499, 1811, 2131, 2539, 2903, 3307, 3779};
    constexpr double decaySeconds = 1.5;
    struct Line {
        std::vector<float> Samples;
        float Decay = 0;
        std::size_t Position = 0;
        float Output = 0;
    };
    std::array<Line, lengths.size()> lines;
    std::ranges::transform(lengths, lines.begin(), [](std::size_t length) {
        // Every line loses 60 dB in the same 1.5 s, whatever its length. The shortest makes 66150
        // / 1187 = 55.7 passes in that time and so loses about 1.08 dB on each.
        const double passes = decaySeconds * SampleRate / static_cast<double>(length);
        return Line{std::vector<float>(length), GainOf(static_cast<float>(-60 / passes))};
    });

    Biquad lowCut = Biquad::HighPass(220, 0.7);
    for (std::size_t i = 0; i < std::min(sum.size(), send.size()); ++i) {
        float total = 0;
        for (Line& line : lines) {
            line.Output += 0.6f * (line.Samples[line.Position] * line.Decay - line.Output);
            total += line.Output;
        }
        const float input = lowCut(send[i].Left + send[i].Right) * gain / 4 + 1e-20f;
        for (Line& line : lines) {
            // The quarter is 2/8 for eight lines, which lets the matrix preserve energy and leaves
            // the fading to the line's own decay and filter; it has to change with their number.
            // `total` needs every output, hence the second loop.
            line.Samples[line.Position] = input + line.Output - total / 4;
            line.Position = line.Position + 1 == line.Samples.size() ? 0 : line.Position + 1;
        }
        sum[i].Left += lines[0].Output - lines[2].Output + lines[5].Output - lines[7].Output;
        sum[i].Right += lines[1].Output - lines[3].Output + lines[4].Output - lines[6].Output;
    }
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const Frame& frame : signal)
        peak = std::max(peak, PeakOf(frame.Left, frame.Right));
    return peak;
}

// After ITU-R BS.1770: K-weighting, windows of 400 ms every 100 ms, gates at -70 LUFS and 10 LU under the mean.
float Loudness(const Signal& signal) {
    constexpr std::size_t hop = SampleRate / 10;
    constexpr std::size_t hopsPerWindow = 4;
    std::array shelves = {Biquad::HighShelf(1500, 4), Biquad::HighShelf(1500, 4)};
    std::array cuts = {Biquad::HighPass(38, 0.5), Biquad::HighPass(38, 0.5)};

    // The extra hops hold a last partial hop and silence behind it, so even an empty signal yields
    // one window. One second gives 14 hops and 11 windows.
    std::vector<double> energies(signal.size() / hop + hopsPerWindow);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float left = cuts[0](shelves[0](signal[i].Left));
        const float right = cuts[1](shelves[1](signal[i].Right));
        energies[i / hop] += static_cast<double>(left) * left + static_cast<double>(right) * right;
    }
    std::vector<double> powers;
    for (auto first = energies.begin(); first + (hopsPerWindow - 1) != energies.end(); ++first)
        powers.push_back(std::accumulate(first, first + hopsPerWindow, 0.0) / (hop * hopsPerWindow));

    // A tenth of the power is 10 dB less. Silence passes neither gate and comes out at about
    // -80.7.
    const double gate = MeanAbove(powers, 1e-7) / 10;
    return static_cast<float>(-0.691 + 10 * std::log10(MeanAbove(powers, gate)));
}

void Limit(Signal& backing, std::span<Signal> leads, float ceiling) {
    std::vector<float> gains(backing.size());
    for (std::size_t i = 0; i < gains.size(); ++i) {
        float peak = PeakOf(backing[i].Left, backing[i].Right);
        // Each lead needs at least as many frames as `backing`. The leads are tested one at a
        // time, not as a sum.
        for (const Signal& lead : leads)
            peak = std::max(peak, PeakOf(backing[i].Left + lead[i].Left, backing[i].Right + lead[i].Right));
        // This is 1 while the peak stays under the ceiling, which must be above zero. A peak of
        // 1.2 under a ceiling of 0.9 gives 0.75.
        gains[i] = ceiling / std::max(peak, ceiling);
    }

    // Backwards, the gain dips ahead of each peak; forwards, it recovers slowly after it.
    const auto smooth = [](auto first, auto last, double seconds) {
        // The gain closes this fraction of its distance to 1 per frame, 1/88 for 2 ms. Because the
        // smaller value is kept, smoothing can only lower a gain, and the ceiling still holds
        // afterwards.
        const float rate = 1.0f / static_cast<float>(FramesIn(seconds));
        for (float gain = 1; first != last; ++first)
            *first = gain = std::min(*first, gain + (1 - gain) * rate);
    };
    smooth(gains.rbegin(), gains.rend(), 0.002);
    smooth(gains.begin(), gains.end(), 0.06);

    const auto apply = [&](Signal& signal) {
        for (std::size_t i = 0; i < gains.size(); ++i)
            signal[i] = {signal[i].Left * gains[i], signal[i].Right * gains[i]};
    };
    apply(backing);
    std::ranges::for_each(leads, apply);
}

} // namespace backline::score
