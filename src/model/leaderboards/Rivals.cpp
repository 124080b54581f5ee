/*
 * Computes the made-up ranking by formula, without a stored list: a position gives a score, a
 * score gives a position, and the position's rank gives the reward tier.
 */
#include "model/leaderboards/Rivals.h"

#include <algorithm>
#include <ranges>

namespace backline {

int Rivals::ScoreAt(int position) {
    // Integer division rounds down: position 0 gives 10000, position 1 gives 19980000 / 1999 =
    // 9994, and position 1999 gives 0.
    return TopScore * (Count - 1 - position) / (Count - 1);
}

int Rivals::PositionOf(int score) {
    const auto positions = std::views::iota(0, Count);
    const auto isAhead = [score](int position) { return ScoreAt(position) >= score; };
    // The binary search relies on scores that never rise with the position. A score of 10000 ties
    // with position 0 only, so the result is 1.
    return static_cast<int>(std::ranges::partition_point(positions, isAhead) - positions.begin());
}

std::size_t Rivals::TierOf(const BattleOfTheBandsScoringData& battle, int score) {
    const int rank = PositionOf(score) + 1;
    // Counts the tiers whose last rank is already passed. With thresholds 10 and 100, rank 50
    // gives 1, and rank 101 gives 2, one past the last tier.
    return std::ranges::count_if(battle.RewardTierThresholds, [rank](int lastRank) { return lastRank < rank; });
}

} // namespace backline
