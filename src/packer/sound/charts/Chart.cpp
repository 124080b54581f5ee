/*
 * Derives a playable chart from a score, and checks a chart against its score. OnsetsOf merges a
 * section's drums, followed part and lead into weighted onsets. Choose thins these by weight, by a
 * budget for each bar and by the time between them. Place then takes the survivors in time order
 * and gives each a lane, tracking when each thumb is free and what was placed last. An onset that
 * finds no free lane is dropped, so a chart can hold fewer notes than were chosen.
 */
#include "packer/sound/charts/Chart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <stdexcept>

namespace backline::score {
namespace {

constexpr double CountInSeconds = 3;
constexpr double FlickRecovery = 0.34;
constexpr double HoldRelease = 0.17;
constexpr int MelodyWeight = 100;

/// A moment of the score that could be charted.
struct Onset {
    int Start = 0;
    int Length = 0; ///< Of its melody note; 0 for a drum.
    int Weight = 0; ///< How much it stands out.
    std::optional<int> Key = {};
    double Position = 0.5; ///< Where it belongs across the lanes, from 0 to 1.
    bool IsAccent = false;
    bool HasCrash = false;
    bool HasSnare = false;
};

int ThumbOf(int lane) {
    return lane < LaneCount / 2 ? 0 : 1;
}

int MetricalWeight(const Score& score, int piece) {
    const int beat = score.PiecesPerBeat;
    // With 4 pieces to a beat, pieces 0 and 8 weigh 12, piece 4 weighs 10, pieces 2 and 6 weigh 5,
    // and odd pieces weigh 0.
    return piece % (2 * beat) == 0 ? 12 : piece % beat == 0 ? 10 : piece * 2 % beat == 0 ? 5 : 0;
}

/// The top note of each of a part's chords in a range of pieces.
std::map<int, Note> TopLine(const Part* part, int first, int end) {
    std::map<int, Note> line;
    // A part the score lacks gives an empty line, so callers can pass the result of FindPart
    // unchecked.
    if (!part)
        return line;
    for (const Note& note : part->Notes) {
        if (note.Start >= first && note.Start < end && (!line.contains(note.Start) || line[note.Start].Key < note.Key))
            line[note.Start] = note;
    }
    return line;
}

bool SoundsAt(const std::map<int, Note>& line, int piece) {
    // Looks at the latest note that starts at or before the piece. Its end is exclusive: a note at
    // 8 of length 4 sounds at 11 but not at 12.
    const auto next = line.upper_bound(piece);
    return next != line.begin() && std::prev(next)->second.Start + std::prev(next)->second.Length > piece;
}

void AddDrums(std::map<int, Onset>& onsets, const Score& score, int first, int end) {
    struct Drum {
        std::string_view Name;
        int Weight;
        double Position;
    };
    // Weakest first. Low drums lie under the left thumb and high ones under the right.
    constexpr std::array<Drum, 13> Drums = {{
        {"shaker", 3, 0.4},
        {"conga", 4, 0.4},
        {"hat", 5, 0.6},
        {"ride", 5, 0.6},
        {"open", 10, 0.6},
        {"floor", 28, 0.0},
        {"tom", 30, 0.4},
        {"timbale", 32, 1.0},
        {"kick", 36, 0.2},
        {"rim", 40, 0.8},
        {"clap", 40, 0.8},
        {"snare", 40, 0.8},
        {"crash", 60, 0.0},
    }};
    for (const Drum& drum : Drums) {
        for (const auto& [start, note] : TopLine(score.FindPart(drum.Name), first, end)) {
            Onset& onset = onsets[start];
            const bool isGhost = note.Velocity < 70;
            // A quiet hit never displaces a drum already found at this piece, nor adds its flags.
            // A louder drum later in the table still replaces a quiet one.
            if (isGhost && onset.Weight > 0)
                continue;
            onset.Start = start;
            // Weight and position are replaced, not summed, which is why the table must run from
            // weakest to strongest. A kick and a crash on piece 0 weigh 60 + 12 = 72 and take the
            // crash's position, while the two flags below gather over all drums that are not
            // skipped.
            onset.Weight = (isGhost ? 1 : drum.Weight) + MetricalWeight(score, start);
            onset.Position = drum.Position;
            onset.HasCrash |= drum.Name == "crash";
            onset.HasSnare |= drum.Name == "snare" || drum.Name == "clap" || drum.Name == "rim";
        }
    }
}

/// Spreads the line's pitches evenly over the lanes by their rank, low on the left.
void AddMelody(std::map<int, Onset>& onsets, const Score& score, const std::map<int, Note>& line, int weight) {
    std::multiset<int> keys;
    for (const auto& [start, note] : line)
        keys.insert(note.Key);
    for (const auto& [start, note] : line) {
        const auto below = std::distance(keys.begin(), keys.lower_bound(note.Key));
        // Counted in pieces and capped at two beats. With 4 pieces to a beat, a note of 3 pieces
        // gains 12 * 3 / 4 = 9, and one of 8 or more gains 24.
        const int beats = std::min(note.Length, 2 * score.PiecesPerBeat);
        // May be an onset that a drum already made. The melody takes over its weight and position,
        // but the crash and snare flags stay for Place to read.
        Onset& onset = onsets[start];
        onset.Start = start;
        onset.Length = note.Length;
        onset.Weight =
            weight + MetricalWeight(score, start) + 12 * beats / score.PiecesPerBeat + (note.IsAccent ? 20 : 0);
        onset.Key = note.Key;
        // The middle of the pitch's share of the sorted keys. For 60, 62, 62, 64 the positions are
        // 0.125, 0.5, 0.5 and 0.875.
        onset.Position = (static_cast<double>(below) + static_cast<double>(keys.count(note.Key)) / 2) /
                         static_cast<double>(keys.size());
        onset.IsAccent = note.IsAccent;
    }
}

std::map<int, Onset> OnsetsOf(const Score& score, const Section& section) {
    const int first = section.FirstBar * score.PiecesPerBar();
    const int end = first + section.Bars * score.PiecesPerBar();
    const auto lead = TopLine(score.FindPart("lead"), first, end);
    auto follow = TopLine(score.FindPart(section.Follow), first, end);
    // Drops notes of the followed part that begin while the lead is sounding, so it is charted
    // only in the lead's gaps.
    std::erase_if(follow, [&](const auto& entry) { return SoundsAt(lead, entry.first); });
    if (!lead.empty()) {
        // An answer to the lead must not become a hold that runs into the lead's next phrase.
        for (auto& [start, note] : follow)
            note.Length = std::min(note.Length, score.PiecesPerBeat / 2);
    }

    std::map<int, Onset> onsets;
    // Drums go first, because AddDrums would overwrite the weight of a melody note on the same
    // piece. The followed part counts in full only when the section has no lead.
    AddDrums(onsets, score, first, end);
    AddMelody(onsets, score, follow, lead.empty() ? MelodyWeight : MelodyWeight / 2);
    AddMelody(onsets, score, lead, MelodyWeight);
    return onsets;
}

// Builds a single chart and is then spent: Chart can be called only on an rvalue and moves the
// notes out. It holds the score and the style by reference, so both must outlive it.
class Charter {
public:
    Charter(const Score& score, const ChartStyle& style) : _score(score), _style(style) {}

    std::vector<ChartNote> Chart() && {
        for (const Onset& onset : Choose()) {
            // Each section starts afresh, so that what came before does not change how it is charted.
            const auto opens = [&](const Section& section) { return section.FirstBar == BarOf(onset.Start); };
            // Comparing bars limits the reset to the first note placed in an opening bar, so the
            // notes after it still follow the melody's direction.
            if (!_chart.empty() && BarOf(_chart.back().Start) != BarOf(onset.Start) &&
                std::ranges::any_of(_score.Sections, opens))
                _previous.reset();
            Place(onset);
        }
        return std::move(_chart);
    }

private:
    struct Placed {
        std::optional<int> Key;
        int Lane;
    };

    double Seconds(int from, int to) const { return _score.SecondsAt(to) - _score.SecondsAt(from); }

    int BarOf(int piece) const { return piece / _score.PiecesPerBar(); }

    /// A hold ends a little before its note does, which leaves time to reach the next.
    int HoldLength(const Onset& onset) const {
        const int end = onset.Start + onset.Length;
        // An accent becomes a flick, so it is never held, however long its note.
        if (onset.IsAccent || Seconds(onset.Start, end) < _style.ShortestHold)
            return 0;
        int tail = end;
        // Steps back whole pieces until the release time fits. At 0.125 s a piece, one piece is
        // too short for 0.17 s and two are enough, so a note of 8 pieces gives a hold of 6.
        while (Seconds(tail, end) < HoldRelease)
            --tail;
        return tail - onset.Start;
    }

    bool LeavesRoom(const Onset& earlier, const Onset& later) const {
        const double gap = Seconds(earlier.Start, later.Start);
        if (gap < _style.ShortestGap || (earlier.IsAccent && gap < FlickRecovery))
            return false;
        // Measured to the end of the written note, not of the shortened hold, so in styles without
        // play during holds the release stays empty too.
        if (later.Start < earlier.Start + earlier.Length && HoldLength(earlier) > 0)
            return _style.PlaysDuringHolds && gap >= _style.TapRecovery;
        // Drums alone are not worth the very fastest runs.
        return gap >= _style.TapRecovery || earlier.Key || later.Key;
    }

    /// Takes the weightiest onsets first, as long as their bar has notes to spare and they crowd no other.
    std::vector<Onset> Choose() const {
        std::vector<Onset> candidates;
        std::vector<long> budgets;
        // Budgets are appended section by section but looked up by absolute bar, so the sections
        // must follow one another from bar 0 without gaps.
        for (const Section& section : _score.Sections) {
            std::ranges::copy(OnsetsOf(_score, section) | std::views::values, std::back_inserter(candidates));
            const int first = section.FirstBar * _score.PiecesPerBar();
            const double density = _style.NotesPerSecond * (section.Name == "chorus" ? 1.12 : 0.96);
            // For a bar of 2 s in Normal, a chorus gets 2.7 * 1.12 * 2 = 6.05, so 6 notes, and
            // other sections get 5.18, so 5. The tempo of the section's first bar stands for all
            // its bars.
            budgets.insert(budgets.end(), section.Bars,
                           std::lround(density * Seconds(first, first + _score.PiecesPerBar())));
        }
        // Stability lets the earlier of two equally weighty onsets win, since each section's
        // candidates arrive in time order.
        std::ranges::stable_sort(candidates, std::greater(), &Onset::Weight);

        std::vector<Onset> chosen;
        for (const Onset& candidate : candidates) {
            const auto fits = [&](const Onset& other) {
                // LeavesRoom treats its arguments differently, so the earlier onset must always
                // come first.
                return other.Start < candidate.Start ? LeavesRoom(other, candidate) : LeavesRoom(candidate, other);
            };
            long& budget = budgets[BarOf(candidate.Start)];
            if (budget > 0 && _score.SecondsAt(candidate.Start) >= CountInSeconds &&
                std::ranges::all_of(chosen, fits)) {
                chosen.push_back(candidate);
                --budget;
            }
        }
        // Back to time order, which Place needs: it compares each onset only with the thumbs'
        // latest state.
        std::ranges::sort(chosen, {}, &Onset::Start);
        return chosen;
    }

    std::vector<int> Lanes() const {
        return _style.UsesMiddleLanes ? std::vector{0, 1, 2, 3, 4, 5} : std::vector{0, 1, 4, 5};
    }

    // The millisecond of tolerance absorbs rounding when a note falls just as the thumb comes
    // free.
    bool IsFree(int lane, int piece) const { return _score.SecondsAt(piece) >= _thumbFreeAt[ThumbOf(lane)] - 1e-3; }

    /// The free lane nearest to the onset's place, preferring one that moves the way the melody does.
    std::optional<int> ChooseLane(const Onset& onset) const {
        const std::vector<int> lanes = Lanes();
        // Column centres lie on whole numbers. With four lanes, a position of 0.875 gives 3.0, the
        // last column; 0.5 gives 1.5, and the tie goes to the left one if both cost the same.
        const double ideal = onset.Position * static_cast<double>(lanes.size()) - 0.5;
        std::optional<int> best;
        double lowestCost = 0;
        for (std::size_t column = 0; column < lanes.size(); ++column) {
            const int lane = lanes[column];
            double cost = std::abs(static_cast<double>(column) - ideal);
            // Costs are in columns. If the pitch rises, lanes to the right of the last one cost
            // nothing extra, staying costs 1.5 and moving left costs 2. If the pitch repeats, any
            // other lane costs 2. Drums have no key and skip this.
            if (_previous && _previous->Key && onset.Key &&
                (*onset.Key <=> *_previous->Key) != (lane <=> _previous->Lane))
                cost += lane == _previous->Lane ? 1.5 : 2;
            // A fourth note in a row on one lane is discouraged but not forbidden, as it may be
            // the only free one. A count of 3 also means that the chart is not empty.
            if (_repeats >= 3 && lane == _chart.back().Lane)
                cost += 4;
            if (IsFree(lane, onset.Start) && (!best || cost < lowestCost)) {
                best = lane;
                lowestCost = cost;
            }
        }
        return best;
    }

    void Place(const Onset& onset) {
        const auto lane = ChooseLane(onset);
        if (!lane)
            return;
        ChartNote note{onset.Start, *lane, HoldLength(onset)};
        if (onset.IsAccent) {
            // An empty key compares below any other, so an accent flicks up after a drum, as it
            // does when there is no previous note.
            const bool falls = _previous && _previous->Key > onset.Key;
            note.Flicks = falls && _style.FlicksDown ? Flick::Down : Flick::Up;
        }
        // Must come before Add, which changes the chart's last note.
        _repeats = !_chart.empty() && _chart.back().Lane == *lane ? _repeats + 1 : 1;
        _previous = {onset.Key, *lane};
        Add(note);

        const bool lands = onset.HasCrash || (_style.PlaysDuringHolds && onset.IsAccent && onset.HasSnare);
        // With six lanes, lane 1 mirrors to lane 4, so the second note always falls to the other
        // thumb. It copies the flick but never the hold, and does not count towards the bar's
        // budget.
        const int mirror = LaneCount - 1 - *lane;
        if (_style.HasChords && lands && IsFree(mirror, onset.Start))
            Add({onset.Start, mirror, 0, note.Flicks});
    }

    void Add(const ChartNote& note) {
        const double recovery = note.Flicks != Flick::None ? FlickRecovery
                                : note.HoldLength > 0      ? HoldRelease
                                                           : _style.TapRecovery;
        // A hold keeps its thumb until its end and HoldRelease beyond, while the other thumb stays
        // free to play.
        _thumbFreeAt[ThumbOf(note.Lane)] = _score.SecondsAt(note.Start + note.HoldLength) + recovery;
        _chart.push_back(note);
    }

    const Score& _score;
    const ChartStyle& _style;
    std::vector<ChartNote> _chart;
    // In seconds, indexed by ThumbOf.
    std::array<double, 2> _thumbFreeAt{};
    // What Place put down last, not counting a mirrored note; empty at the start and after a
    // reset.
    std::optional<Placed> _previous;
    int _repeats = 0; ///< Notes in a row on the latest lane.
};

} // namespace

std::vector<ChartNote> DeriveChart(const Score& score, const ChartStyle& style) {
    return Charter(score, style).Chart();
}

// Relies on the chart being in time order, since it remembers only the latest end for each thumb.
// The first broken rule throws, naming the song, time and lane.
void CheckChart(const Score& score, const std::vector<ChartNote>& chart) {
    std::set<int> heard;
    for (const Part& part : score.Parts) {
        for (const Note& note : part.Notes)
            heard.insert(note.Start);
    }
    std::array<int, 2> thumbBusyUntil = {-1, -1};
    for (const ChartNote& note : chart) {
        const double seconds = score.SecondsAt(note.Start);
        const auto require = [&](bool holds, std::string_view fault) {
            if (!holds)
                throw std::runtime_error(
                    fmt::format("{}: the note at {:.2f} s on lane {} {}", score.Name, seconds, note.Lane, fault));
        };
        require(heard.contains(note.Start), "is not in the score");
        require(seconds >= CountInSeconds, "falls in the count-in");
        // The comparison is strict, so a hold at piece 16 of length 6 bars its thumb through piece
        // 22, and two notes of one thumb can never share a piece.
        require(note.Start > thumbBusyUntil[ThumbOf(note.Lane)], "needs a thumb that is busy");
        thumbBusyUntil[ThumbOf(note.Lane)] = note.Start + note.HoldLength;
    }
}

} // namespace backline::score
