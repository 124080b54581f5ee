#pragma once

#include "model/data/BattleData.h"

/// The board on which every player is ranked: made-up bands whose scores are spread evenly from the top to 0.
/// Positions count from 0, and a player stands behind the rivals of the same score.
namespace backline::Rivals {

inline constexpr int Count = 2000;
inline constexpr int TopScore = 10'000;

int ScoreAt(int position);
int PositionOf(int score);
/// The index of the reward tier that the score reaches; 0 is the best.
std::size_t TierOf(const BattleOfTheBandsScoringData& battle, int score);

} // namespace backline::Rivals
