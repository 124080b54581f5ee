#pragma once

#include "concert/level/RhythmGameLevelInfo.h"
#include "packer/sound/score/Score.h"

#include <array>
#include <vector>

namespace backline::score {

inline constexpr int LaneCount = ConcertLaneCount;

enum class Flick { None, Up, Down };

struct ChartNote {
    int Start = 0; ///< In pieces of the score's grid.
    int Lane = 0;
    int HoldLength = 0; ///< 0 for a tap or a flick.
    Flick Flicks = Flick::None;
};

/// What a difficulty asks of a player with two thumbs, one for each half of the lanes. Times are in seconds.
struct ChartStyle {
    double NotesPerSecond;
    double ShortestGap; ///< Between any two notes that are not a chord.
    double TapRecovery; ///< Before a thumb is needed again after a tap or a hold.
    double ShortestHold;
    bool UsesMiddleLanes;
    bool PlaysDuringHolds;
    bool HasChords;
    bool FlicksDown;
};

/// Easy, Normal and Hard.
inline constexpr std::array<ChartStyle, 3> ChartStyles = {{
    {1.6, 0.36, 0.36, 0.7, false, false, false, false},
    {2.7, 0.21, 0.21, 0.55, false, false, true, true},
    {4.0, 0.12, 0.17, 0.56, true, true, true, true},
}};

/// Charts what is most prominent in each bar, so that a phrase that returns is charted the same way. In time order.
std::vector<ChartNote> DeriveChart(const Score& score, const ChartStyle& style);

/// Throws unless every note falls on a note of the score, after the count-in, and two thumbs can play them all.
void CheckChart(const Score& score, const std::vector<ChartNote>& chart);

} // namespace backline::score
