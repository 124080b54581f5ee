/*
 * Splits signed values into bumps above and below a line, and compares curves by total height, by
 * shape or by hash.
 */
#include "concert/graphs/SongCurve.h"

#include "core/helpers/CollectionExtensions.h"

#include <numeric>

namespace backline {
namespace {

int Total(const SongCurve& curve) {
    return std::reduce(curve.TopBumps.begin(), curve.TopBumps.end()) +
           std::reduce(curve.BottomBumps.begin(), curve.BottomBumps.end());
}

} // namespace

SongCurve SongCurve::FromArray(std::span<const int> values) {
    SongCurve curve;
    // Both rows get an entry for each value, which keeps their columns aligned: {2, -3, 0} gives
    // {2, 0, 0} above and {0, 3, 0} below.
    for (const int value : values) {
        curve.TopBumps.push_back(std::max(value, 0));
        curve.BottomBumps.push_back(std::max(-value, 0));
    }
    return curve;
}

// Curves of different shapes can be 0 apart: {2, -3} and {5} both total 5.
int SongCurve::Distance(const SongCurve& first, const SongCurve& second) {
    return std::abs(Total(first) - Total(second));
}

bool SongCurve::SameColumnsWith(const SongCurve& other) const {
    const auto sameSign = [](int left, int right) { return (left <=> 0) == (right <=> 0); };
    return std::ranges::equal(TopBumps, other.TopBumps, sameSign) &&
           std::ranges::equal(BottomBumps, other.BottomBumps, sameSign);
}

int SongCurve::GetHashCode() const {
    using CollectionExtensions::GetHashCodeForIntArray;
    // Multiplies as unsigned because overflow there wraps, while in a signed int it is undefined.
    return static_cast<int>(static_cast<unsigned>(GetHashCodeForIntArray(TopBumps)) * 397) ^
           GetHashCodeForIntArray(BottomBumps);
}

} // namespace backline
