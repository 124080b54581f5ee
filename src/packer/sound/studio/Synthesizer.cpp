/*
 * Renders one part of a score to stereo frames by one of two routes. Noise parts are computed here
 * with a random generator and a swept filter; all others become a sorted list of timed messages
 * that a FluidSynth instance plays block by block. That instance outlives the call and is reused
 * by the next part on the same thread, so each run first silences it and sets its programs and
 * modulation again.
 */
#include "packer/sound/studio/Synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <numbers>
#include <random>
#include <stdexcept>

namespace backline::score {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int DrumBank = 128;
constexpr int ModulationWheel = 1;

// The defaulted comparison goes through the fields in the order they are declared, so Frame has to
// stay first for a sorted list to run in time order.
struct Message {
    // The order matters for messages on the same frame: a note's end must sort before the start of
    // the next one on the same key, or it would cut the new note off. Likewise the old note's
    // vibrato is cleared before the new note begins.
    enum class Kind { NoteOff, Vibrato, NoteOn };

    std::size_t Frame;
    Kind What;
    int Key;
    int Value;

    auto operator<=>(const Message&) const = default;
};

/// FluidSynth with the General MIDI sound font. Loading takes a while, so each thread keeps one.
class Sampler {
public:
    Sampler() {
        // The settings have to be in place before the synthesizer is created from them. Reverb and
        // chorus are off because a part is rendered dry, and the thread-safe interface is off
        // because each thread has an instance of its own.
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", SampleRate);
        fluid_settings_setnum(_settings.get(), "synth.gain", 1);
        fluid_settings_setint(_settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(_settings.get(), "synth.threadsafe-api", 0);
        // The library's one-time set-up is not safe to race.
        static std::mutex creating;
        const std::scoped_lock lock(creating);
        _synth.reset(new_fluid_synth(_settings.get()));
        // A synthesizer that could not be created counts as a failed load, so one test covers
        // both.
        _font = _synth ? fluid_synth_sfload(_synth.get(), SoundFont, 0) : FLUID_FAILED;
        if (_font == FLUID_FAILED)
            throw std::runtime_error(std::string("cannot load the sound font ") + SoundFont);
    }

    Signal Play(const Part& part, const std::vector<Message>& messages, std::size_t frames) {
        const int channels = static_cast<int>(part.Programs.size());
        Silence();
        // Each program gets a channel of its own, numbered from 0, and every message goes to all
        // of them, which layers the sounds.
        for (int channel = 0; channel < channels; ++channel) {
            const int bank = part.Kind == PartKind::Drum ? DrumBank : 0;
            if (fluid_synth_program_select(_synth.get(), channel, _font, bank, part.Programs[channel]) != FLUID_OK)
                throw std::runtime_error("the sound font lacks the program of part '" + part.Name + "'");
            // The previous part may have ended with the wheel up, for instance when its last
            // message fell outside the wanted frames.
            fluid_synth_cc(_synth.get(), channel, ModulationWheel, 0);
        }

        Signal signal(frames);
        std::size_t done = 0;
        for (const Message& message : messages) {
            // A message takes effect at the synthesizer's next block, so stop at the nearest block's edge.
            const std::size_t edge = std::min(frames, (message.Frame + Block / 2) / Block * Block);
            Write(std::span(signal).subspan(done, edge - done));
            done = edge;
            for (int channel = 0; channel < channels; ++channel)
                Send(channel, message);
        }
        // Only whole blocks are rendered here, so up to 63 frames at the end may stay at zero.
        Write(std::span(signal).subspan(done, (frames - done) / Block * Block));
        return signal;
    }

private:
    static constexpr std::size_t Block = 64;

    // Rendering a few blocks into a throwaway buffer flushes what the last part left behind, so
    // that it does not leak into the next one.
    void Silence() {
        fluid_synth_all_sounds_off(_synth.get(), -1);
        Signal discarded(Block * 4);
        Write(discarded);
    }

    void Write(std::span<Frame> frames) {
        // Left and right go to the same buffer at offsets 0 and 1 with a stride of 2, which relies
        // on Frame being exactly two adjacent floats.
        if (!frames.empty())
            fluid_synth_write_float(_synth.get(), static_cast<int>(frames.size()), frames.data(), 0, 2, frames.data(),
                                    1, 2);
    }

    void Send(int channel, const Message& message) {
        // The first program leads; those layered under it are played more softly.
        if (message.What == Message::Kind::NoteOn)
            fluid_synth_noteon(_synth.get(), channel, message.Key,
                               channel == 0 ? message.Value : message.Value * 4 / 5);
        else if (message.What == Message::Kind::NoteOff)
            fluid_synth_noteoff(_synth.get(), channel, message.Key);
        else
            fluid_synth_cc(_synth.get(), channel, ModulationWheel, message.Value);
    }

    // Declared before the synthesizer and therefore destroyed after it, as the synthesizer uses
    // these settings for as long as it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
    int _font = FLUID_FAILED;
};

std::vector<Message> MessagesOf(const Score& score, const Part& part) {
    constexpr double vibratoDelay = 0.3;
    std::vector<Message> messages;
    for (const Note& note : part.Notes) {
        const double start = score.SecondsAt(note.Start);
        // Gate is the share of the written length that sounds: a note of 0.5 s with a gate of 0.8
        // is released after 0.4 s.
        const double length = (score.SecondsAt(note.Start + note.Length) - start) * part.Gate;
        messages.push_back({FramesIn(start), Message::Kind::NoteOn, note.Key, note.Velocity});
        // Drum hits get no release and ring out by themselves.
        if (part.Kind != PartKind::Drum)
            messages.push_back({FramesIn(start + length), Message::Kind::NoteOff, note.Key, 0});
        // Like a singer, the lead starts a long note straight and then lets it waver.
        if (part.Kind == PartKind::Lead && length > vibratoDelay * 1.5) {
            // Only a lead note longer than 0.45 s gets here, so the vibrato has at least 0.15 s
            // before the note's end resets it.
            messages.push_back({FramesIn(start + vibratoDelay), Message::Kind::Vibrato, 0, 40});
            messages.push_back({FramesIn(start + length), Message::Kind::Vibrato, 0, 0});
        }
    }
    // Notes overlap, so a release may have been appended before an earlier start. Play needs the
    // messages in time order.
    std::ranges::sort(messages);
    return messages;
}

/// A noise that does not sweep is steady, and fades into the next over this long: a loop of it has no seam.
constexpr std::size_t NoiseOverlap = SampleRate / 2;

float NoiseEnvelope(const Part& part, std::size_t frame, std::size_t frames) {
    // Square roots keep the power constant through a crossfade of two unrelated noises: a quarter
    // of the way in, the gains are 0.5 and 0.866, whose squares add up to 1.
    if (part.Sweep == 0)
        return std::sqrt(static_cast<float>(std::min({frame, frames - frame, NoiseOverlap})) / NoiseOverlap);
    // A rising noise peaks late and a falling one early.
    const float progress = static_cast<float>(frame) / static_cast<float>(frames);
    // The sine peaks where the power of `progress` reaches one half: at about 0.76 of the length
    // for a rising noise and 0.18 for a falling one.
    return std::sin(std::numbers::pi_v<float> * std::pow(progress, part.Sweep > 0 ? 2.5f : 0.4f));
}

/// A band of noise around the note's pitch: wind, a riser, or with flutter a crowd.
void AddNoise(std::span<Frame> frames, float Frame::*side, const Part& part, const Note& note,
              std::minstd_rand& random) {
    const auto uniform = [&] { return static_cast<float>(random()) / std::minstd_rand::max(); };
    constexpr std::size_t controlPeriod = 64;
    constexpr float damping = 0.35f;
    float low = 0;
    float band = 0;
    float coefficient = 0;
    float gain = 0;
    float swell = 1;
    float swellTarget = 1;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i % controlPeriod == 0) {
            // Flutter is the average number of new swell targets per second: at 5, each of the
            // roughly 689 updates per second has a chance of 0.0073. At 0 the swell stays at 1.
            const float chance = part.Flutter * controlPeriod / SampleRate;
            if (uniform() < chance)
                swellTarget = 0.3f + uniform();
            swell += (swellTarget - swell) * chance * 2;
            const float progress = static_cast<float>(i) / static_cast<float>(frames.size());
            const float key = static_cast<float>(note.Key) + part.Sweep * progress + 4 * (swell - 1);
            // Key 69 is 440 Hz and twelve keys make an octave. The cap holds the coefficient below
            // 1, since this kind of filter becomes unstable when it grows too large.
            const float hertz = std::min(7000.0f, 440 * std::exp2((key - 69) / 12));
            coefficient = 2 * std::sin(std::numbers::pi_v<float> * hertz / SampleRate);
            // The band widens with its pitch and lets more noise through; dividing by the root of
            // the coefficient evens out the level.
            gain = swell * NoiseEnvelope(part, i, frames.size()) * 0.02f / std::sqrt(coefficient);
        }
        // A state-variable filter: `low` moves first, and `band` then uses its new value. Updating
        // both from old values would weaken the damping.
        low += coefficient * band;
        band += coefficient * (uniform() * 2 - 1 - low - damping * band);
        frames[i].*side += band * gain;
    }
}

Signal PlayNoise(const Score& score, const Part& part, std::size_t frames) {
    Signal signal(frames);
    // Seeded the same on each call, so a part renders identically every time. Both sides draw from
    // the one sequence in turn and so get different noise, which sounds wide.
    std::minstd_rand random;
    for (const Note& note : part.Notes) {
        const std::size_t overlap = part.Sweep == 0 ? NoiseOverlap : 0;
        const std::size_t end = std::min(frames, FramesIn(score.SecondsAt(note.Start + note.Length)) + overlap);
        // A note that begins past the last frame is clamped to an empty span.
        const std::size_t start = std::min(end, FramesIn(score.SecondsAt(note.Start)));
        for (const auto side : {&Frame::Left, &Frame::Right})
            AddNoise(std::span(signal).subspan(start, end - start), side, part, note, random);
    }
    return signal;
}

} // namespace

Signal Synthesize(const Score& score, const Part& part, std::size_t frames) {
    if (part.Kind == PartKind::Noise)
        return PlayNoise(score, part, frames);
    // Built on a thread's first part that is not noise, so noise alone does not load the sound
    // font.
    thread_local Sampler sampler;
    return sampler.Play(part, MessagesOf(score, part), frames);
}

} // namespace backline::score
