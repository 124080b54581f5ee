#pragma once

#include <span>
#include <vector>

namespace backline {

/// A row of bumps above a line and one below it, a height to each column; 0 is no bump.
struct SongCurve {
    std::vector<int> TopBumps;
    std::vector<int> BottomBumps;

    /// A positive value is a bump above the line, a negative one a bump below it.
    static SongCurve FromArray(std::span<const int> values);
    /// Between the sums of all their heights.
    static int Distance(const SongCurve& first, const SongCurve& second);

    /// Whether both have their bumps in the same places, whatever the heights.
    bool SameColumnsWith(const SongCurve& other) const;
    int GetHashCode() const;
    bool operator==(const SongCurve&) const = default;
};

} // namespace backline
