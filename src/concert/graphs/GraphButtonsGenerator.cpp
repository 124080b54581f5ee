/*
 * Makes curves by putting signed bump heights into four columns, either one at random or every one
 * that fits. A kind is first turned into a list of sides, and `Place` joins these with columns and
 * heights into a curve. The form that takes bump counts needs no sides: it goes through every row
 * of four heights and keeps those that `CheckGraph` accepts.
 */
#include "concert/graphs/GraphButtonsGenerator.h"

#include "core/helpers/CollectionExtensions.h"
#include "platform/base/Numbers.h"
#include "platform/base/Ranges.h"

#include <array>

namespace backline::GraphButtonsGenerator {
namespace {

constexpr int MaxHeight = 3;
constexpr int Top = 1;
constexpr int Bottom = -1;

using SignedHeights = std::array<int, ColumnCount>;

/// The side of each of the kind's bumps, in the order in which `GetPermutations` varies them.
std::vector<int> SidesOf(int rawDifficulty) {
    switch (static_cast<GraphButtonsDifficulty>(rawDifficulty)) {
        using enum GraphButtonsDifficulty;
    case OneTop:
        return {Top};
    case OneBottom:
        return {Bottom};
    case OneTopOneBottom:
        return {Top, Bottom};
    case TwoTopOneBottom:
        return {Top, Top, Bottom};
    case OneTopTwoBottom:
        return {Bottom, Bottom, Top};
    case TwoTop:
        return {Top, Top};
    case TwoBottom:
        return {Bottom, Bottom};
    }
    Throw(ExceptionType::OutOfRange, "There is no kind of graph {}", rawDifficulty);
}

/// Every sequence of that length over `lowest` to `highest`, counting up with the first entry slowest.
std::vector<std::vector<int>> Sequences(std::size_t length, int lowest, int highest) {
    // One empty sequence, not none, or the longer ones would have nothing to extend.
    if (length == 0)
        return {{}};
    std::vector<std::vector<int>> sequences;
    // For length 2 over 1 to 3 this gives {1,1}, {1,2}, {1,3}, {2,1} and so on, nine in all.
    for (const auto& start : Sequences(length - 1, lowest, highest)) {
        for (int last = lowest; last <= highest; ++last)
            sequences.emplace_back(start).push_back(last);
    }
    return sequences;
}

bool AreDistinct(const std::vector<int>& columns) {
    return std::ranges::all_of(columns, [&](int column) { return std::ranges::count(columns, column) == 1; });
}

// The columns must differ, or a later bump would overwrite an earlier one. Spare columns are
// ignored. Sides {1, 1, -1}, columns {2, 0, 3} and heights {3, 1, 2} give {1, 0, 3, -2}.
SongCurve Place(std::span<const int> sides, std::span<const int> columns, std::span<const int> heights) {
    SignedHeights graph{};
    for (std::size_t bump = 0; bump < sides.size(); ++bump)
        graph.at(columns[bump]) = sides[bump] * heights[bump];
    return SongCurve::FromArray(graph);
}

} // namespace

SongCurve Get(int rawDifficulty) {
    const auto sides = SidesOf(rawDifficulty);
    const auto columns = CollectionExtensions::Shuffle(std::views::iota(0, ColumnCount));
    std::vector<int> heights(sides.size());
    // A value of 0.2 doubles to 0.4 and rounds to 0, for a height of 1; 0.6 gives a height of 2,
    // and 0.9 a height of 3.
    std::ranges::generate(heights, [] { return 1 + RoundToInt(2 * Random::Shared().Value()); });
    return Place(sides, columns, heights);
}

std::vector<SongCurve> GetPermutations(int rawDifficulty) {
    const auto sides = SidesOf(rawDifficulty);
    const auto everyHeight = Sequences(sides.size(), 1, MaxHeight);
    std::vector<SongCurve> curves;
    for (const auto& columns : Sequences(sides.size(), 0, ColumnCount - 1) | std::views::filter(AreDistinct)) {
        for (const auto& heights : everyHeight) {
            SongCurve curve = Place(sides, columns, heights);
            // Two bumps on one side can swap places: columns {0, 1} with heights {1, 2} make the
            // same curve as columns {1, 0} with heights {2, 1}.
            if (!Contains(curves, curve))
                curves.push_back(std::move(curve));
        }
    }
    return curves;
}

std::vector<SongCurve> GetPermutations(int topBumps, int bottomBumps) {
    std::vector<SongCurve> curves;
    // Seven heights in four columns make 2401 rows, all different, so no check for repeats is
    // needed.
    for (const auto& graph : Sequences(ColumnCount, -MaxHeight, MaxHeight)) {
        if (CheckGraph(graph, topBumps, bottomBumps))
            curves.push_back(SongCurve::FromArray(graph));
    }
    return curves;
}

bool CheckGraph(std::span<const int> currentGraph, int targetTopBumps, int targetBottomBumps) {
    return std::ranges::count_if(currentGraph, [](int height) { return height > 0; }) == targetTopBumps &&
           std::ranges::count_if(currentGraph, [](int height) { return height < 0; }) == targetBottomBumps;
}

} // namespace backline::GraphButtonsGenerator
