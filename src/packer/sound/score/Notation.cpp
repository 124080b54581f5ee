/*
 * Parses the words of a score's notation and works out which keys a grid symbol sounds over a
 * chord. ParseChords, ParseGrid and ParseMelody each return a flat list with one entry for each
 * step, filled to whole bars, so that entries at the same index belong to the same moment. KeysOf
 * combines one symbol with one chord and a lowest key. Words that break the notation's rules throw
 * std::invalid_argument.
 */
#include "packer/sound/score/Notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>

namespace backline::score {
namespace {

constexpr int Octave = 12;
constexpr std::string_view GridSymbols = ".-xXo!pP012345678abcdef";

/// Takes a note's letter and accidental off the front of `text`; `letters` spells C to B.
int TakeSemitone(std::string_view& text, std::string_view letters) {
    // A letter's index in `letters` is its semitone, and the spaces stand for the black keys, so a
    // space must not match. F is 5, F# is 6, and Cb is -1.
    const auto letter = text.empty() || text.front() == ' ' ? letters.npos : letters.find(text.front());
    if (letter == letters.npos)
        throw std::invalid_argument(fmt::format("'{}' does not start with a note's name", text));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 0 : 1);
    return static_cast<int>(letter) + accidental;
}

Chord ParseChord(std::string_view word) {
    static const std::map<std::string_view, std::vector<int>> qualities = {
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},   {"sus", {0, 5, 7}},      {"7sus", {0, 5, 7, 10}}, {"9", {0, 4, 7, 10, 14}},
        {"m9", {0, 3, 7, 10, 14}}, {"add9", {0, 4, 7, 14}}, {"dim", {0, 3, 6}},
    };
    constexpr std::string_view letters = "C D EF G A B";

    std::string_view quality = word.substr(0, word.find('/'));
    // Without a slash, npos + 1 wraps to 0 and the bass is read from the whole word, which makes
    // it the root. "Am7/G" has root 9 and bass 7.
    std::string_view bass = word.substr(word.find('/') + 1);
    const int root = TakeSemitone(quality, letters);
    const auto intervals = qualities.find(quality);
    if (intervals == qualities.end())
        throw std::invalid_argument(fmt::format("unknown chord '{}'", word));
    return {root, TakeSemitone(bass, letters), intervals->second};
}

int AtOrAbove(int lowestKey, int pitchClass) {
    // The remainder of a negative number is negative in C++, hence the second step. For lowest key
    // 48 and pitch class 9, -39 % 12 is -3, which becomes 9 and gives key 57.
    return lowestKey + ((pitchClass - lowestKey) % Octave + Octave) % Octave;
}

/// Folding every chord into the same octave makes its voices move by the smallest steps.
std::vector<int> Voicing(const Chord& chord, int lowestKey) {
    // Only the five-note chords, "9" and "m9", lose their root, which leaves four voices.
    const bool dropsRoot = chord.Intervals.size() > 4;
    std::vector<int> keys;
    for (const int interval : chord.Intervals | std::views::drop(dropsRoot ? 1 : 0))
        keys.push_back(AtOrAbove(lowestKey, chord.Root + interval));
    // Folding can put the root in the middle: C major from key 55 gives 60, 64 and 55, sorted to
    // 55, 60, 64.
    std::ranges::sort(keys);
    return keys;
}

} // namespace

int ParseKey(std::string_view word) {
    std::string_view octave = word;
    const int semitone = TakeSemitone(octave, "c d ef g a b");
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8')
        throw std::invalid_argument(fmt::format("'{}' needs an octave from 0 to 8", word));
    // Octaves count from -1, so "c4" is (4 + 1) * 12 = 60.
    return (octave[0] - '0' + 1) * Octave + semitone;
}

std::vector<Chord> ParseChords(Words words, int stepsPerBar) {
    std::vector<Chord> steps;
    while (!words.empty()) {
        const Words bar(words.begin(), std::ranges::find(words, "|"));
        // The test for an empty bar must come first, as it guards the division. Two chords in a
        // bar of 16 steps get 8 steps each.
        if (bar.empty() || stepsPerBar % std::ssize(bar) != 0)
            throw std::invalid_argument(fmt::format("{} chords cannot share a bar equally", bar.size()));
        for (const std::string& word : bar)
            steps.insert(steps.end(), stepsPerBar / bar.size(), ParseChord(word));
        // Skips the bar and its "|"; the minimum covers a last bar that has none.
        words = words.subspan(std::min(words.size(), bar.size() + 1));
    }
    return steps;
}

std::vector<Cell> ParseGrid(Words words, int stepsPerBar) {
    std::vector<Cell> cells;
    for (const std::string& word : words) {
        if (std::ssize(word) % stepsPerBar != 0 && stepsPerBar % std::ssize(word) != 0)
            throw std::invalid_argument(fmt::format("'{}' has {} steps; a bar has {}", word, word.size(), stepsPerBar));
        if (const auto wrong = word.find_first_not_of(GridSymbols); wrong != word.npos)
            throw std::invalid_argument(fmt::format("unknown grid symbol '{}'", word[wrong]));
        // A word shorter than a bar repeats to fill it, so "x-" is played 8 times in 16 steps. A
        // longer word spans several bars once.
        for (std::size_t step = 0; step < std::max<std::size_t>(word.size(), stepsPerBar); ++step)
            cells.push_back({word[step % word.size()]});
    }
    return cells;
}

std::vector<Cell> ParseMelody(Words words, int stepsPerBar) {
    std::vector<Cell> cells;
    // Kept from word to word, so in "c4:2 d4" both notes last 2 steps.
    int length = 1;
    int bars = 0;
    for (std::string_view word : words) {
        if (word == "|") {
            // Earlier bars were checked to be exact, so what remains belongs to this bar. A note
            // held over a bar line must be split and continued with "-".
            const auto steps = std::ssize(cells) - bars * stepsPerBar;
            ++bars;
            if (steps != stepsPerBar)
                throw std::invalid_argument(fmt::format("bar {} has {} steps, not {}", bars, steps, stepsPerBar));
            continue;
        }
        const bool isAccent = word.ends_with('!');
        // The accent comes off first, so that "c4:2!" leaves a plain number after the colon.
        word.remove_suffix(isAccent ? 1 : 0);
        const auto colon = word.find(':');
        if (colon != word.npos)
            length = ParseFigure<int>(word.substr(colon + 1));
        // A length of at least 1 also keeps `length - 1` below from going negative.
        if (length < 1 || length > 64 * stepsPerBar)
            throw std::invalid_argument(fmt::format("'{}' has an impossible length", word));

        const std::string_view name = word.substr(0, colon);
        Cell first{name == "r" ? Cell::Rest : name == "-" ? Cell::Tie : isAccent ? '!' : 'x'};
        if (name != "r" && name != "-") {
            for (const std::string_view key : Split(name, "+"))
                first.Keys.push_back(ParseKey(key));
        }
        cells.push_back(first);
        // The remaining steps of a note or tie are ties, which extend it instead of striking
        // again.
        cells.insert(cells.end(), length - 1, Cell{name == "r" ? Cell::Rest : Cell::Tie});
    }
    // Only the last bar can be short here; it is filled with default cells, so 20 cells at 16
    // steps a bar become 32.
    cells.resize((cells.size() + stepsPerBar - 1) / stepsPerBar * stepsPerBar);
    return cells;
}

std::vector<int> KeysOf(char symbol, const Chord& chord, int lowestKey) {
    const int bass = AtOrAbove(lowestKey, chord.Bass);
    const int root = AtOrAbove(lowestKey, chord.Root);
    const int fifth = root + chord.Intervals[2];
    const std::vector<int> voicing = Voicing(chord, lowestKey);
    if (symbol >= 'a' && symbol <= 'f') {
        const auto index = static_cast<std::size_t>(symbol - 'a');
        // Letters climb the voicing and go on an octave higher: over three voices, 'd' has index 3
        // and gives the lowest voice plus 12.
        return {voicing[index % voicing.size()] + Octave * static_cast<int>(index / voicing.size())};
    }
    switch (symbol) {
    case '0':
        return {fifth - Octave};
    case '1':
        return {bass};
    case '2':
        return {root + 2};
    case '3':
        return {root + chord.Intervals[1]};
    case '4':
        return {root + 5};
    case '5':
        return {fifth};
    case '6':
        return {root + 9};
    case '7':
        // A three-note chord has no fourth interval, so a minor seventh, 10 semitones, stands in.
        return {root + (chord.Intervals.size() > 3 ? chord.Intervals[3] : 10)};
    case '8':
        return {bass + Octave};
    case 'p':
    case 'P':
        return {root, fifth, root + Octave};
    // Any symbol not named above sounds the whole voicing; nothing is rejected here.
    default:
        return voicing;
    }
}

} // namespace backline::score
