#pragma once

#include "model/functions/RewardedItem.h"

#include <vector>

namespace backline::RewardsProcessor {

/// Writes what the backend granted into the player's data. A reward that cannot be applied is logged and skipped.
void SaveRewards(const std::vector<RewardedItem>& rewards);

} // namespace backline::RewardsProcessor
