/*
 * Counts what a level offers for judgement, by gesture. A tap or a flick counts once, while a hold
 * counts by its ticks, which follow from its length and the level's tempo.
 */
#include "concert/score/LevelStatsHelper.h"

#include "platform/base/Numbers.h"

namespace backline::LevelStatsHelper {
namespace {

using enum RhythmGameGesture;

int Count(const Items& items, RhythmGameGesture gesture) {
    return static_cast<int>(std::ranges::count(items, gesture, &ItemInformation::Type));
}

} // namespace

std::map<RhythmGameGesture, int> CountFrets(const RhythmGameLevelInfo& level, float holdInterval) {
    // All three gestures get an entry up front, so a caller that walks the map meets each of them
    // even at zero.
    std::map<RhythmGameGesture, int> counts{{Tap, 0}, {Hold, CountHoldTicks(level, holdInterval)}, {Flick, 0}};
    for (const LaneInformation& lane : level.Lanes) {
        counts[Tap] += CountTaps(lane.Items);
        counts[Flick] += CountFlicks(lane.Items);
    }
    return counts;
}

int CountHoldTicks(const RhythmGameLevelInfo& level, float holdInterval) {
    int ticks = 0;
    for (const LaneInformation& lane : level.Lanes) {
        for (const ItemInformation& item : lane.Items) {
            if (item.Type == Hold)
                ticks += TicksPerHold(item.HoldGesture, level.Metre, holdInterval);
        }
    }
    return ticks;
}

int TicksPerHold(const HoldGestureInfo& hold, const MetreData& metre, float holdInterval) {
    // A level with beat times need not name a tempo.
    if (metre.Bpm <= 0)
        return 0;
    // At 120 Bpm with 4 pieces per beat a piece lasts 0.125 s. A hold of 6 pieces lasts 0.75 s,
    // which at an interval of 0.2 s is 3.75 and rounds up to 4 ticks. PiecesPerBeat and
    // holdInterval are divisors and must not be zero.
    const float pieceSeconds = 60.0f / static_cast<float>(metre.Bpm) / static_cast<float>(metre.PiecesPerBeat);
    const int pieces = MetreCoordinates::ToPieceIndex(hold.Duration(), metre.PiecesPerBeat);
    return RoundToInt(std::ceil(pieceSeconds * static_cast<float>(pieces) / holdInterval));
}

int CountTaps(const Items& items) {
    return Count(items, Tap);
}

int CountHolds(const Items& items) {
    return Count(items, Hold);
}

int CountFlicks(const Items& items) {
    return Count(items, Flick);
}

} // namespace backline::LevelStatsHelper
