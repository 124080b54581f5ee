/*
 * Converts between grid cells and seconds by way of the list of beat start times. Sums are done in
 * 64-bit microseconds and become floats at the end, so rounding does not pile up from beat to
 * beat. Beats past the list are extrapolated with its last interval, in both directions of the
 * conversion.
 */
#include "concert/level/MetreHelpers.h"

#include <algorithm>

namespace backline::MetreHelpers {
namespace {

constexpr float MicrosecondsPerSecond = 1'000'000;

float ToSeconds(std::int64_t microseconds) {
    return static_cast<float>(microseconds) / MicrosecondsPerSecond;
}

} // namespace

std::vector<std::int64_t> CalculateBeatTimesFromBpm(int bpm, int offset) {
    // 120 beats a minute with an offset of 250 give {250000, 750000}. A `bpm` of 0 would divide by
    // zero.
    const std::int64_t first = std::int64_t{offset} * 1000;
    return {first, first + 60'000'000 / bpm};
}

RhythmGameLevelInfo Validate(RhythmGameLevelInfo level) {
    if (!level.Metre.BeatTimes)
        level.Metre.BeatTimes = CalculateBeatTimesFromBpm(level.Metre.Bpm, level.Metre.Offset);
    return level;
}

std::int64_t BeatLengthInMicroseconds(const MetreData& metre, int beat) {
    if (beat < 0)
        return 0;
    const auto& times = metre.BeatTimes.value();
    // The last start has no interval after it, so with three times beats 2 and 9 both take index
    // 1. Fewer than two times would make the subtraction wrap.
    const std::size_t index = std::min<std::size_t>(beat, times.size() - 2);
    return times[index + 1] - times[index];
}

float BeatLength(const MetreData& metre, int beat) {
    return ToSeconds(BeatLengthInMicroseconds(metre, beat));
}

float CoordinatesToTime(const MetreData& metre, MetreCoordinates crd) {
    if (crd.Beat < 0)
        return 0;
    const auto& times = metre.BeatTimes.value();
    const std::int64_t length = BeatLengthInMicroseconds(metre, crd.Beat);
    // The last listed beat at or before this one. With times {0, 500000} and 4 pieces, cell (3, 2)
    // starts from beat 1: 500000 + 500000 * 2 + 250000, or 1.75 seconds.
    const std::int64_t known = std::min<std::int64_t>(crd.Beat, std::ssize(times) - 1);
    return ToSeconds(times[known] + length * (crd.Beat - known) + length * crd.Piece / metre.PiecesPerBeat);
}

float BeatToTime(const MetreData& metre, int beat) {
    return CoordinatesToTime(metre, {beat, 0});
}

MetreCoordinates TimeToCoordinates(const MetreData& metre, float time) {
    const auto& times = metre.BeatTimes.value();
    const auto microseconds = static_cast<std::int64_t>(time * MicrosecondsPerSecond);
    // The first start later than the time follows the beat that holds it, so a time equal to a
    // start belongs to that beat.
    const int beat = static_cast<int>(std::ranges::upper_bound(times, microseconds) - times.begin()) - 1;
    if (beat < 0)
        return {};
    const std::int64_t pieceLength = BeatLengthInMicroseconds(metre, beat) / metre.PiecesPerBeat;
    const auto pieces = static_cast<int>((microseconds - times[beat]) / pieceLength);
    // Pieces run past 4 when the time lies beyond the list: 1.75 seconds in the example above is
    // 10 pieces after beat 1, which becomes (3, 2).
    return {beat + pieces / metre.PiecesPerBeat, pieces % metre.PiecesPerBeat};
}

int TimeToPieceIndex(const MetreData& metre, float time) {
    return MetreCoordinates::ToPieceIndex(TimeToCoordinates(metre, time), metre.PiecesPerBeat);
}

float AveragePiecesPerSecond(const MetreData& metre) {
    const auto& times = metre.BeatTimes.value();
    // The listed times enclose one beat fewer than there are times.
    return static_cast<float>((std::ssize(times) - 1) * metre.PiecesPerBeat) / ToSeconds(times.back() - times.front());
}

} // namespace backline::MetreHelpers
