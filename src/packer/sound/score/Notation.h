#pragma once

#include "platform/base/Strings.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The words of a score line: pitches, chords, grids and melodies. Whatever is wrong throws std::invalid_argument.
namespace backline::score {

using Words = std::span<const std::string>;

struct Chord {
    int Root = 0;               ///< Pitch class.
    int Bass = 0;               ///< Pitch class; differs from the root in a chord like "C/E".
    std::vector<int> Intervals; ///< Semitones above the root: root, third, fifth, then any others.

    bool operator==(const Chord&) const = default;
};

/// What a part does on one step.
struct Cell {
    static constexpr char Rest = '.';
    static constexpr char Tie = '-';

    char Symbol = Rest;
    std::vector<int> Keys = {}; ///< Spelt out by a melody; a grid leaves them to the chord.
};

template <class Number>
Number ParseFigure(std::string_view word) {
    const auto value = ParseNumber<Number>(word);
    if (!value)
        throw std::invalid_argument("'" + std::string(word) + "' is not a number");
    return *value;
}

/// "c4" is key 60.
int ParseKey(std::string_view word);

/// "C | Am F": the chords of a bar share it equally. One entry a step.
std::vector<Chord> ParseChords(Words words, int stepsPerBar);

/// "x..x-.8.": one symbol a step. Each word is whole bars, or a shorter figure that repeats to fill one.
std::vector<Cell> ParseGrid(Words words, int stepsPerBar);

/// "e5:2 d5 r:4 c5:8! |": a length holds until the next, and each "|" must fall on a bar line.
std::vector<Cell> ParseMelody(Words words, int stepsPerBar);

/// The keys that a grid symbol stands for under a chord, at or above `lowestKey`.
std::vector<int> KeysOf(char symbol, const Chord& chord, int lowestKey);

} // namespace backline::score
