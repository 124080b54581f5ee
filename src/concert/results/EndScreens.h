#pragma once

#include "concert/scene/ConcertStates.h"

#include <string>

// What the result form and the fail form share.

namespace backline {

/// The headline performer of the flashback, who has the last word whenever she is in the band.
inline constexpr int TavikDravinId = 28;

struct ClosingWords {
    /// 0 without a band.
    int PerformerId = 0;
    std::string Line;
};

/// A member of the band, and one of the lines whose keys begin with `keyPrefix`.
ClosingWords PickClosingWords(const std::vector<BandMember>& band, const std::string& keyPrefix);

/// Asks whether to spend the energy on playing again.
void ConfirmEnergySpend(int cost, std::function<void()> onConfirmed);

} // namespace backline
