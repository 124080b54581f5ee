#pragma once

#include "concert/graphs/SongCurve.h"

/// Makes curves of four columns, with bumps from 1 to 3 high and at most one to a column.
namespace backline::GraphButtonsGenerator {

inline constexpr int ColumnCount = 4;

/// The kinds of curve. Each `rawDifficulty` is one of these; any other throws OutOfRange.
enum class GraphButtonsDifficulty {
    OneTop = 1,
    OneBottom,
    OneTopOneBottom,
    TwoTopOneBottom,
    OneTopTwoBottom,
    TwoTop,
    TwoBottom,
};

/// A random curve of the kind. A bump is 2 high as often as 1 and 3 together.
SongCurve Get(int rawDifficulty);
/// Every curve of the kind, once.
std::vector<SongCurve> GetPermutations(int rawDifficulty);
std::vector<SongCurve> GetPermutations(int topBumps, int bottomBumps);
/// Whether the signed heights hold exactly that many bumps on each side.
bool CheckGraph(std::span<const int> currentGraph, int targetTopBumps, int targetBottomBumps);

} // namespace backline::GraphButtonsGenerator
