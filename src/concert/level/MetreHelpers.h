#pragma once

#include "concert/level/RhythmGameLevelInfo.h"

/// Between a level's grid and song time in seconds. All but the first two need a validated metre.
namespace backline::MetreHelpers {

/// The first two beats of a constant tempo; `offset` is in milliseconds.
std::vector<std::int64_t> CalculateBeatTimesFromBpm(int bpm, int offset);
/// Fills in absent beat times from the tempo.
RhythmGameLevelInfo Validate(RhythmGameLevelInfo level);

/// 0 for a negative beat.
std::int64_t BeatLengthInMicroseconds(const MetreData& metre, int beat);
float BeatLength(const MetreData& metre, int beat);

/// 0 for a negative beat. A piece outside its beat reaches into the neighbours.
float CoordinatesToTime(const MetreData& metre, MetreCoordinates crd);
float BeatToTime(const MetreData& metre, int beat);

/// The cell that holds the time; (0, 0) before the first beat. Single precision can put a cell's own start time in
/// the cell before it.
MetreCoordinates TimeToCoordinates(const MetreData& metre, float time);
int TimeToPieceIndex(const MetreData& metre, float time);

float AveragePiecesPerSecond(const MetreData& metre);

} // namespace backline::MetreHelpers
