#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace backline::editor {

/// The timing of a standard MIDI file of format 0 or 1. Its notes are read past.
struct MidiFile {
    struct Tempo {
        std::int64_t Tick = 0;
        int MicrosecondsPerQuarter = 0;
    };

    struct TimeSignature {
        std::int64_t Tick = 0;
        /// The note that is one beat: 4 for a quarter, 8 for an eighth.
        int Denominator = 4;
    };

    int TicksPerQuarter = 0;
    /// Both lists are in the order of their ticks. Before the first entry it is 120 quarters a minute, in quarters.
    std::vector<Tempo> Tempos;
    std::vector<TimeSignature> TimeSignatures;
    /// Of the last event in any track.
    std::int64_t LastTick = 0;

    /// Trusts no length in the file. Throws Format, saying what is wrong.
    static MidiFile Parse(std::string_view bytes);
};

/// When each beat starts, in microseconds, from 0 to the file's end. A change of time signature starts a beat.
/// Throws Format when there are fewer than two, or more than any song has.
std::vector<std::int64_t> CalculateBeatTimesFromMidi(const MidiFile& file);

} // namespace backline::editor
