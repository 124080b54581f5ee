/*
 * Answers questions about a finished score: when a piece of its grid sounds, and which part bears
 * a given name.
 */
#include "packer/sound/score/Score.h"

#include <algorithm>

namespace backline::score {

double Score::SecondsAt(int piece) const {
    // Pieces past the end carry on at the last beat's length.
    const auto beat = std::min(static_cast<std::size_t>(piece / PiecesPerBeat), BeatTimes.size() - 2);
    const auto within = piece - static_cast<std::int64_t>(beat) * PiecesPerBeat;
    const auto length = BeatTimes[beat + 1] - BeatTimes[beat];
    return static_cast<double>(BeatTimes[beat] + length * within / PiecesPerBeat) / 1e6;
}

const Part* Score::FindPart(std::string_view name) const {
    const auto part = std::ranges::find(Parts, name, &Part::Name);
    return part == Parts.end() ? nullptr : &*part;
}

} // namespace backline::score
