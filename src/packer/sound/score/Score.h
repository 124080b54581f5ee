#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace backline::score {

inline constexpr int BeatsPerBar = 4;

/// One sounding note. Positions count the pieces of the score's grid from its start.
struct Note {
    int Start = 0;
    int Length = 1;
    int Key = 60;
    int Velocity = 100;
    bool IsAccent = false;
};

enum class PartKind { Pitched, Drum, Noise, Lead };

/// An instrument with its place in the mix and the notes that it plays, in time order.
struct Part {
    std::string Name;
    PartKind Kind = PartKind::Pitched;
    std::vector<int> Programs = {};    ///< General MIDI programs played in unison; a drum's kit.
    std::vector<int> LowPrograms = {}; ///< The lead's low voice, which sounds an octave down.
    int Key = 55;                      ///< A drum's key, or the lowest key of the chords.
    float Level = -7;                  ///< Loudness while it plays, in decibels against the lead.
    float Pan = 0;
    float Reverb = 0.2f;
    float Echo = 0;
    float Pump = 0; ///< How far it ducks under each beat.
    float Wide = 0; ///< Milliseconds by which the right side lags.
    float LowCut = 140;
    float Gate = 0.95f; ///< The share of its length for which a note sounds.
    float Sweep = 0;    ///< Semitones that a noise glides over each note.
    float Flutter = 0;  ///< Swells of a noise a second.
    std::vector<Note> Notes = {};
};

struct Section {
    std::string Name;
    int FirstBar = 0;
    int Bars = 0;
    std::string Follow; ///< The part that the charts follow where the lead is silent.
};

enum class ScoreKind { Song, Loop, Sound };

/// A piece of music with its patterns and sections spelt out as notes.
struct Score {
    ScoreKind Kind = ScoreKind::Sound;
    std::string Name;
    int SongId = 0;
    int Bpm = 120;
    int PiecesPerBeat = 4;
    float Loudness = -16;                ///< What the mix is levelled to, in LUFS.
    std::vector<std::int64_t> BeatTimes; ///< Microseconds; the last entry is the end of the last beat.
    std::vector<Part> Parts;
    std::vector<Section> Sections;

    int PiecesPerBar() const { return PiecesPerBeat * BeatsPerBar; }
    double Duration() const { return static_cast<double>(BeatTimes.back()) / 1e6; }
    double SecondsAt(int piece) const;
    const Part* FindPart(std::string_view name) const;
};

/// Reads every piece of a score file (see content/songs/README.md). A wrong line throws, naming file and line.
std::vector<Score> ParseScores(std::string_view text, const std::string& fileName);

} // namespace backline::score
