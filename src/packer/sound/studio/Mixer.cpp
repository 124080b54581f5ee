/*
 * Plays a score's parts and mixes them to stereo. Record turns one part into sound, shapes it and
 * sets its level by measuring; MixDown adds the parts to the backing, with a share of each to one
 * common reverb, but keeps the leads apart. The end is then folded, trimmed or faded by the kind
 * of score, and Master brings the whole to its loudness.
 */
#include "packer/sound/studio/Mixer.h"

#include "packer/sound/studio/Synthesizer.h"

#include <algorithm>
#include <stdexcept>

namespace backline::score {
namespace {

constexpr double TailSeconds = 2;
constexpr float LeadLoudness = -20;
// Lossy coding overshoots the peaks that it is given.
constexpr float CeilingDecibels = -2.5f;

/// Ducks on every beat and swells back before the next, as under a dance record's kick drum.
void Pump(Signal& signal, const Score& score, float depth) {
    for (int piece = 0; score.SecondsAt(piece) < score.Duration(); piece += score.PiecesPerBeat) {
        const std::size_t start = FramesIn(score.SecondsAt(piece));
        const std::size_t end = FramesIn(score.SecondsAt(piece + score.PiecesPerBeat));
        for (std::size_t i = start; i < end; ++i) {
            const float progress = static_cast<float>(i - start) / static_cast<float>(end - start);
            // At depth 0.5 the gain drops from 1 to 0.5 within an eightieth of a beat, holds, and
            // is back at 1 from 0.575 of the beat.
            const float gain = 1 - depth * std::clamp(std::min(progress * 80, 1.15f - progress * 2), 0.0f, 1.0f);
            signal[i] = {signal[i].Left * gain, signal[i].Right * gain};
        }
    }
}

Signal Record(const Score& score, const Part& part, std::size_t frames) {
    Signal signal = Synthesize(score, part, frames);
    if (Peak(signal) < 1e-4f)
        throw std::runtime_error(score.Name + ": part '" + part.Name + "' makes no sound");
    Filter(signal, Biquad::HighPass(part.LowCut, 0.7));
    if (part.Wide > 0)
        Widen(signal, part.Wide / 1000);
    if (part.Pump > 0)
        Pump(signal, score, part.Pump);
    // Pan only turns one side down: 0.2 gives gains of 0.8 and 1.
    Scale(signal, 1 - std::max(0.0f, part.Pan), 1 + std::min(0.0f, part.Pan));
    // Three quarters of a beat: 0.375 seconds at 120.
    if (part.Echo > 0)
        AddEcho(signal, 0.75 * 60 / score.Bpm, part.Echo);
    // Measured after the effects, so that what they add or take is made up for: a level of -7 aims
    // at -27.
    const float gain = GainOf(LeadLoudness + part.Level - Loudness(signal));
    Scale(signal, gain, gain);
    return signal;
}

std::vector<Signal> RecordLeads(const Score& score, const Part& high, std::size_t frames) {
    Part low = high;
    low.Programs = high.LowPrograms;
    for (Note& note : low.Notes)
        note.Key -= 12;

    std::vector<Signal> leads(2);
    leads[Mix::LowLead] = Record(score, low, frames);
    leads[Mix::HighLead] = Record(score, high, frames);
    // The leads skip the shared send, so each gets its own reverb.
    for (Signal& lead : leads)
        AddReverb(lead, lead, high.Reverb);
    return leads;
}

void FoldTail(Signal& signal, std::size_t frames) {
    // Copied before the resize cuts it off.
    const Signal tail(signal.begin() + static_cast<std::ptrdiff_t>(frames), signal.end());
    signal.resize(frames);
    Add(signal, tail);
}

void TrimSilence(Signal& signal) {
    const float floor = Peak(signal) * GainOf(-48);
    // The loudest frame ends the loop, as the floor is 48 decibels below it.
    while (std::abs(signal.back().Left) < floor && std::abs(signal.back().Right) < floor)
        signal.pop_back();
    FadeEnds(signal, 0, 0.02);
}

void Master(Mix& mix, float loudness) {
    // The sound font is dull on its own.
    const Biquad air = Biquad::HighShelf(4000, 3);
    Filter(mix.Backing, air);
    for (Signal& lead : mix.Leads)
        Filter(lead, air);

    Signal whole = mix.Backing;
    if (!mix.Leads.empty())
        Add(whole, mix.Leads[Mix::HighLead]);
    // One gain for all keeps the balance that Record set. Only the high lead is measured with the
    // backing.
    const float gain = GainOf(loudness - Loudness(whole));
    Scale(mix.Backing, gain, gain);
    for (Signal& lead : mix.Leads)
        Scale(lead, gain, gain);
    Limit(mix.Backing, mix.Leads, GainOf(CeilingDecibels));
}

} // namespace

Mix MixDown(const Score& score) {
    const std::size_t frames = FramesIn(score.Duration() + TailSeconds);
    Mix mix{Signal(frames), {}};
    Signal send(frames);
    for (const Part& part : score.Parts) {
        if (part.Kind == PartKind::Lead) {
            mix.Leads = RecordLeads(score, part, frames);
            continue;
        }
        const Signal signal = Record(score, part, frames);
        Add(mix.Backing, signal);
        Add(send, signal, part.Reverb);
    }
    AddReverb(mix.Backing, send);

    if (score.Kind == ScoreKind::Loop)
        FoldTail(mix.Backing, FramesIn(score.Duration()));
    else if (score.Kind == ScoreKind::Sound)
        TrimSilence(mix.Backing);
    else
        FadeEnds(mix.Backing, 0, TailSeconds / 2);
    Master(mix, score.Loudness);
    return mix;
}

} // namespace backline::score
