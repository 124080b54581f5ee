/*
 * Turns the text of a score file into scores. ParseScores splits each line into words and hands
 * them to a ScoreBuilder; lines before the first heading go to a preamble, which is copied to
 * start each piece. Cells gather in named patterns until a section lays them over its bars and
 * turns them into notes. The order of lines therefore counts: a section uses the patterns, parts
 * and tempo as they stand when it is read.
 */
#include "packer/sound/score/Notation.h"
#include "packer/sound/score/Score.h"
#include "platform/base/Exception.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ranges>

namespace backline::score {
namespace {

struct DrumDefaults {
    std::string_view Name;
    int Key;
    float Level;
    float Pan;
    float Reverb;
};

constexpr std::array<DrumDefaults, 16> Drums = {{
    {"kick", 36, -4, 0, 0},
    {"snare", 38, -5, 0, 0.2f},
    {"rim", 37, -10, 0.1f, 0.25f},
    {"clap", 39, -8, 0, 0.3f},
    {"hat", 42, -16, 0.2f, 0.05f},
    {"open", 46, -15, 0.2f, 0.1f},
    {"ride", 51, -15, -0.2f, 0.1f},
    {"crash", 49, -11, 0, 0.2f},
    {"tom", 47, -6, 0, 0.2f},
    {"floor", 43, -6, 0, 0.2f},
    {"tamb", 54, -16, -0.3f, 0.2f},
    {"shaker", 70, -18, -0.4f, 0.1f},
    {"conga", 63, -13, 0.3f, 0.15f},
    {"tumba", 64, -13, 0, 0.15f},
    {"timbale", 65, -9, 0, 0.3f},
    {"cowbell", 56, -15, 0, 0.1f},
}};

/// Lines that loop for as long as a section plays them; or a whole section, once its patterns are laid down.
struct Pattern {
    std::vector<Chord> Chords;
    std::map<std::string, std::vector<Cell>> Lines;
};

/// The "name=value" words of a line, and the others.
struct Options {
    std::vector<std::string> Plain;
    std::vector<std::pair<std::string, std::string>> Named;

    // Splits at the first '=', so "a=b=c" is named "a" with the value "b=c". A melody's lone "="
    // does not come here, as AddLine passes its words on unsplit.
    explicit Options(Words words) {
        for (const std::string& word : words) {
            if (const auto equals = word.find('='); equals != word.npos)
                Named.emplace_back(word.substr(0, equals), word.substr(equals + 1));
            else
                Plain.push_back(word);
        }
    }
};

int ParseInRange(std::string_view word, int lowest, int highest) {
    const int value = ParseFigure<int>(word);
    if (value < lowest || value > highest)
        throw std::invalid_argument(fmt::format("{} is outside {} to {}", value, lowest, highest));
    return value;
}

std::vector<int> ParsePrograms(std::string_view word) {
    std::vector<int> programs;
    for (const std::string_view program : Split(word, "+"))
        programs.push_back(ParseInRange(program, 0, 127));
    return programs;
}

void SetOption(Part& part, const std::string& name, const std::string& value) {
    static const std::map<std::string, float Part::*> figures = {
        {"level", &Part::Level}, {"pan", &Part::Pan},         {"reverb", &Part::Reverb}, {"echo", &Part::Echo},
        {"pump", &Part::Pump},   {"wide", &Part::Wide},       {"lowcut", &Part::LowCut}, {"gate", &Part::Gate},
        {"sweep", &Part::Sweep}, {"flutter", &Part::Flutter},
    };
    // "program=noise" must be caught before the general "program", which would try to read a
    // number. "from" takes a key by name and "key" by number, yet both set the same field.
    if (const auto figure = figures.find(name); figure != figures.end())
        part.*figure->second = ParseFigure<float>(value);
    else if (name == "program" && value == "noise")
        part.Kind = PartKind::Noise;
    else if (name == "program" || name == "kit" || name == "high")
        part.Programs = ParsePrograms(value);
    else if (name == "low")
        part.LowPrograms = ParsePrograms(value);
    else if (name == "from")
        part.Key = ParseKey(value);
    else if (name == "key")
        part.Key = ParseInRange(value, 0, 127);
    else
        throw std::invalid_argument(fmt::format("a part has no option '{}'", name));
}

/// Loops `line` over all of `steps`, or writes it once from `start`.
template <typename Step>
void Lay(std::vector<Step>& steps, std::size_t count, const std::vector<Step>& line, std::optional<std::size_t> start) {
    // An empty line leaves the steps as they were, and must return here since the loop divides by
    // its size.
    if (line.empty())
        return;
    // Steps laid before are kept; new ones are rests, or chords without intervals.
    steps.resize(count);
    const std::size_t first = start.value_or(0);
    // With 64 steps and a line of 16, no start writes it four times, while a start of 48 writes
    // steps 48 to 63 once. A line that would run past the end is cut.
    const std::size_t end = start ? std::min(count, first + line.size()) : count;
    // Rests overwrite too, so a later line replaces an earlier one wherever it reaches.
    for (std::size_t step = first; step < end; ++step)
        steps[step] = line[(step - first) % line.size()];
}

/// Builds one piece, line by line.
class ScoreBuilder {
public:
    // A song is headed by its number, so 12 becomes "Song_12"; the other kinds keep their word as
    // the name.
    void Begin(const std::string& kind, const Options& options) {
        if (options.Plain.size() != 1)
            throw std::invalid_argument(fmt::format("expected '{} {}'", kind, kind == "song" ? "ID" : "NAME"));
        _score.Kind = kind == "song" ? ScoreKind::Song : kind == "loop" ? ScoreKind::Loop : ScoreKind::Sound;
        _score.Name = options.Plain[0];
        if (_score.Kind == ScoreKind::Song) {
            _score.SongId = ParseInRange(options.Plain[0], 1, 9999);
            _score.Name = fmt::format("Song_{}", _score.SongId);
        }
        for (const auto& [name, value] : options.Named) {
            if (name != "level")
                throw std::invalid_argument(fmt::format("a {} has no option '{}'", kind, name));
            _score.Loudness = ParseFigure<float>(value);
        }
    }

    // A word that is no keyword is taken for the name of a line. Tempo and kit are only stored: a
    // tempo counts from the next section, a kit for drums not yet made.
    void Read(const std::string& keyword, Words words) {
        if (words.empty())
            throw std::invalid_argument(fmt::format("'{}' needs something after it", keyword));
        if (keyword == "tempo")
            _bpm = ParseInRange(words[0], 30, 400);
        else if (keyword == "steps")
            SetSteps(words[0]);
        else if (keyword == "kit")
            _kit = ParseInRange(words[0], 0, 127);
        else if (keyword == "part")
            DeclarePart(words[0], Options(words.subspan(1)));
        else if (keyword == "pattern")
            OpenPattern(words[0]);
        else if (keyword == "section")
            AddSection(Options(words));
        else
            AddLine(keyword, words);
    }

    /// A piece without sections plays its loose lines once.
    Score Finish() && {
        // The loose lines become one section as long as the longest of them: 32 steps at 16 a bar
        // give "all 2 (loose lines)@1". The "@1" stops shorter lines from looping.
        if (_score.Sections.empty()) {
            std::size_t steps = 0;
            for (const auto& [part, cells] : _patterns[LooseLines].Lines)
                steps = std::max(steps, cells.size());
            if (steps == 0)
                throw std::invalid_argument(fmt::format("'{}' has no notes", _score.Name));
            AddSection(
                Options(std::array<std::string, 3>{"all", std::to_string(steps / StepsPerBar()), LooseLines + "@1"}));
        }
        // A part may be declared, perhaps in the preamble, and not played. It must go, as the
        // mixer throws on a part that makes no sound.
        std::erase_if(_score.Parts, [](const Part& part) { return part.Notes.empty(); });
        return std::move(_score);
    }

private:
    // Words are split at spaces, so no pattern in a file can have this name.
    static inline const std::string LooseLines = "(loose lines)";

    struct Expression {
        int Transpose = 0;
        int Force = 100;
    };

    int StepsPerBar() const { return _stepsPerBeat * BeatsPerBar; }

    /// Swung steps are the first and last of each triplet, which a grid of six pieces holds exactly.
    int PieceOf(int step) const { return _swings ? step / 2 * 3 + step % 2 * 2 : step; }

    // Cells are stored by step, so a new grid would stretch the patterns already read, those
    // copied from the preamble included.
    void SetSteps(const std::string& word) {
        if (!_patterns.empty())
            throw std::invalid_argument("'steps' must come before the patterns");
        _swings = word == "swing";
        // A swung beat has four steps on six pieces: steps 0 to 4 fall on pieces 0, 2, 3, 5 and 6.
        // `_swings` must be set first, as PieceOf reads it.
        _stepsPerBeat = _swings ? 4 : ParseInRange(word, 2, 8);
        _score.PiecesPerBeat = PieceOf(_stepsPerBeat);
    }

    /// Drums need no declaration: the first mention makes them.
    Part* FindPart(const std::string& name) {
        // The pointer is into the vector of parts, so it holds only until another part is added.
        if (const auto part = std::ranges::find(_score.Parts, name, &Part::Name); part != _score.Parts.end())
            return &*part;
        const auto drum = std::ranges::find(Drums, name, &DrumDefaults::Name);
        if (drum == Drums.end())
            return nullptr;
        // The kit is taken at the first mention; a later `kit` line does not reach this drum.
        return &_score.Parts.emplace_back(Part{.Name = name,
                                               .Kind = PartKind::Drum,
                                               .Programs = {_kit},
                                               .Key = drum->Key,
                                               .Level = drum->Level,
                                               .Pan = drum->Pan,
                                               .Reverb = drum->Reverb,
                                               .LowCut = 30});
    }

    Part& PartNamed(const std::string& name) {
        Part* part = FindPart(name);
        if (!part)
            throw std::invalid_argument(fmt::format("unknown part '{}'", name));
        return *part;
    }

    void DeclarePart(const std::string& name, const Options& options) {
        if (!options.Plain.empty())
            throw std::invalid_argument(fmt::format("expected name=value, not '{}'", options.Plain[0]));
        // The name picks the defaults, and only for a new part; a second line changes just the
        // options that it names. FindPart makes a drum on the way, so a drum keeps its own
        // defaults.
        if (name == "lead" && !FindPart(name))
            _score.Parts.push_back({.Name = name, .Kind = PartKind::Lead, .Level = 0, .Reverb = 0.25f, .LowCut = 90});
        else if (name == "bass" && !FindPart(name))
            _score.Parts.push_back({.Name = name, .Key = ParseKey("e1"), .Level = -3, .Reverb = 0, .LowCut = 30});
        else if (!FindPart(name))
            _score.Parts.push_back({.Name = name});

        Part& part = PartNamed(name);
        for (const auto& [option, value] : options.Named)
            SetOption(part, option, value);
        // Checked after the options, which may supply the programs or turn the part into a noise.
        if (part.Kind != PartKind::Noise && part.Programs.empty())
            throw std::invalid_argument(fmt::format("part '{}' needs a program", name));
        if (part.Kind == PartKind::Lead && part.LowPrograms.empty())
            throw std::invalid_argument("the lead needs a low voice");
    }

    void OpenPattern(const std::string& name) {
        if (!_patterns.try_emplace(name).second)
            throw std::invalid_argument(fmt::format("pattern '{}' is defined twice", name));
        _openPattern = name;
    }

    void AddLine(const std::string& name, Words words) {
        Pattern& pattern = _patterns[_openPattern];
        if (name == "chords") {
            // Lines add up: a second `chords` line carries on where the first ended, and so do the
            // lines of a part.
            std::ranges::copy(ParseChords(words, StepsPerBar()), std::back_inserter(pattern.Chords));
            return;
        }
        // Called to reject an unknown name, and to make a drum on its first mention.
        PartNamed(name);
        const auto cells =
            words[0] == "=" ? ParseMelody(words.subspan(1), StepsPerBar()) : ParseGrid(words, StepsPerBar());
        std::ranges::copy(cells, std::back_inserter(pattern.Lines[name]));
    }

    void AddSection(const Options& options) {
        if (options.Plain.size() < 3)
            throw std::invalid_argument("expected 'section NAME BARS PATTERN...'");
        Section section{options.Plain[0], _bars, ParseInRange(options.Plain[1], 1, 64), {}};
        Expression expression;
        for (const auto& [name, value] : options.Named) {
            if (name == "follow")
                section.Follow = PartNamed(value).Name;
            else if (name == "transpose")
                expression.Transpose = ParseInRange(value, -12, 12);
            else if (name == "force")
                expression.Force = ParseInRange(value, 10, 120);
            else
                throw std::invalid_argument(fmt::format("a section has no option '{}'", name));
        }

        const Pattern laid = LayPatterns(Words(options.Plain).subspan(2), section.Bars);
        for (const auto& [name, cells] : laid.Lines)
            AddNotes(PartNamed(name), cells, laid.Chords, expression);

        // The first section's tempo becomes the score's; a later change shows only in the beat
        // times.
        if (_score.BeatTimes.empty()) {
            _score.BeatTimes = {0};
            _score.Bpm = _bpm;
        }
        // Whole microseconds: a tempo of 120 adds 500000 a beat, and 130 adds 461538, with the
        // fraction dropped.
        for (int beat = 0; beat < section.Bars * BeatsPerBar; ++beat)
            _score.BeatTimes.push_back(_score.BeatTimes.back() + 60'000'000 / _bpm);
        // Must follow AddNotes, which takes `_bars` as the section's start.
        _bars += section.Bars;
        _score.Sections.push_back(std::move(section));
    }

    Pattern LayPatterns(Words words, int bars) {
        const auto steps = static_cast<std::size_t>(bars * StepsPerBar());
        Pattern laid;
        // Words work from left to right. In "verse -hat fill@8" over eight bars, verse loops
        // throughout, its hat is taken out, then fill is written once from bar 8 over what is
        // there.
        for (const std::string& word : words) {
            if (word.starts_with('-')) {
                laid.Lines.erase(PartNamed(word.substr(1)).Name);
                continue;
            }
            const auto at = word.find('@');
            const auto pattern = _patterns.find(word.substr(0, at));
            if (pattern == _patterns.end())
                throw std::invalid_argument(fmt::format("unknown pattern '{}'", word));
            std::optional<std::size_t> start;
            if (at != word.npos)
                start = (ParseInRange(word.substr(at + 1), 1, bars) - 1) * StepsPerBar();
            Lay(laid.Chords, steps, pattern->second.Chords, start);
            for (const auto& [name, cells] : pattern->second.Lines)
                Lay(laid.Lines[name], steps, cells, start);
        }
        return laid;
    }

    // Steps 0 to 4 at four a beat give 102, 96, 98, 95 and 105. The step counts from the section's
    // start.
    int VelocityOf(char symbol, int step) const {
        if (symbol == 'o')
            return 62;
        if (symbol == 'X' || symbol == 'P' || symbol == '!')
            return 118;
        // Leaning on the beats, and a little unevenness, keep a repeated figure from sounding like a machine.
        return (step % _stepsPerBeat == 0 ? 102 : 94) + step * 7 % 5;
    }

    // Goes from note to note: `end` is the step after the current one, where the loop resumes.
    // Chords, when there are any, have as many steps as the cells, since LayPatterns sizes both
    // alike.
    void AddNotes(Part& part, const std::vector<Cell>& cells, const std::vector<Chord>& chords, Expression expression) {
        const int firstStep = _bars * StepsPerBar();
        const int steps = static_cast<int>(cells.size());
        const Cell* struck = nullptr;
        for (int step = 0, end = 0; step < steps; step = end) {
            end = step + 1;
            // A tie keeps the last struck cell. It is thus silent after a rest, and at the start,
            // where nothing was struck.
            if (cells[step].Symbol != Cell::Tie)
                struck = &cells[step];
            if (!struck || struck->Symbol == Cell::Rest)
                continue;

            const bool followsChords = struck->Keys.empty() && part.Kind != PartKind::Drum;
            if (followsChords && (chords.empty() || chords[step].Intervals.empty()))
                throw std::invalid_argument(fmt::format("part '{}' plays a grid where there are no chords", part.Name));
            // A tie is struck again where the chord under it changes.
            while (end < steps && cells[end].Symbol == Cell::Tie && (!followsChords || chords[end] == chords[step]))
                ++end;

            // With "x-------" and a chord change at step 4, this pass covers steps 0 to 3 and the
            // next, landing on a tie, strikes the same symbol at 4.
            const std::vector<int> keys = part.Kind == PartKind::Drum ? std::vector{part.Key}
                                          : followsChords             ? KeysOf(struck->Symbol, chords[step], part.Key)
                                                                      : struck->Keys;
            // Both ends are converted, not the length, as swung steps differ: step 0 lasts two
            // pieces and step 1 lasts one.
            const int start = PieceOf(firstStep + step);
            // A drum's key picks the instrument, so it is not transposed. Force may push past the
            // range: 118 at 120 percent is 141, held to 127.
            for (const int key : keys) {
                part.Notes.push_back({
                    .Start = start,
                    .Length = PieceOf(firstStep + end) - start,
                    .Key = key + (part.Kind == PartKind::Drum ? 0 : expression.Transpose),
                    .Velocity = std::min(127, VelocityOf(struck->Symbol, step) * expression.Force / 100),
                    .IsAccent = struck->Symbol == '!',
                });
            }
        }
    }

    Score _score;
    std::map<std::string, Pattern> _patterns;
    std::string _openPattern = LooseLines;
    int _bpm = 120;
    int _stepsPerBeat = 4;
    bool _swings = false;
    int _kit = 0;
    int _bars = 0;
};

// A comment starts at a word that begins with '#', so the sharp in "c#4" stays. Splitting at \r
// too drops the end of a Windows line.
std::vector<std::string> WordsOf(std::string_view line) {
    const auto words = Split(line, " \t\r");
    return {words.begin(), std::ranges::find_if(words, [](std::string_view word) { return word.starts_with('#'); })};
}

} // namespace

std::vector<Score> ParseScores(std::string_view text, const std::string& fileName) {
    std::vector<Score> scores;
    ScoreBuilder preamble;
    std::optional<ScoreBuilder> piece;
    const auto finishPiece = [&] {
        if (piece)
            scores.push_back(std::move(*piece).Finish());
    };

    int lineNumber = 0;
    try {
        for (const auto line : text | std::views::split('\n')) {
            ++lineNumber;
            const std::vector<std::string> words = WordsOf({line.begin(), line.end()});
            if (words.empty())
                continue;
            const Words rest = Words(words).subspan(1);
            if (words[0] == "song" || words[0] == "loop" || words[0] == "sound") {
                // An error found in finishing a piece is reported at the line that ended it.
                finishPiece();
                piece = preamble;
                piece->Begin(words[0], Options(rest));
            } else {
                (piece ? *piece : preamble).Read(words[0], rest);
            }
        }
        finishPiece();
    } catch (const std::invalid_argument& error) {
        Throw(ExceptionType::Content, "{}:{}: {}", fileName, lineNumber, error.what());
    }
    return scores;
}

} // namespace backline::score
