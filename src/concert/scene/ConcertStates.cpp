/*
 * Reduces a band to its member ids, in the same order.
 */
#include "concert/scene/ConcertStates.h"

#include <algorithm>

namespace backline {

std::vector<int> IdsOf(const std::vector<BandMember>& band) {
    std::vector<int> ids;
    std::ranges::transform(band, std::back_inserter(ids), &BandMember::Id);
    return ids;
}

} // namespace backline
