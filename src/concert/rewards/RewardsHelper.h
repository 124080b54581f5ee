#pragma once

#include "concert/rewards/RewardData.h"
#include "model/functions/RewardedItem.h"
#include "platform/sdk/backend/CatalogRecords.h"

/// Turns what was granted, what the catalogue lists and amounts of currency into the records that fill an
/// `ObservableList<RewardViewModel>`. An id that cannot be read becomes one that the list shows as a placeholder.
namespace backline::RewardsHelper {

using StackedItems = std::vector<std::pair<CatalogItem, int>>;

/// As granted: a duplicate comes with what it turned into.
std::vector<DuplicateRewardData> ToViewModel(const std::vector<RewardedItem>& rewards);
/// What the player really received.
RewardData ToRewardViewModel(const RewardedItem& reward);
std::vector<RewardData> ToFinalViewModel(const std::vector<RewardedItem>& rewards);

/// Performers, songs, shards and tickets; other classes are left out. Only shards and tickets show their count.
std::vector<RewardData> ToViewModel(const std::vector<CatalogItem>& catalogItems);
std::vector<RewardData> ToViewModel(const StackedItems& catalogItems);

/// Coins, gems and energy, in that order.
std::vector<RewardData> ToCurrencyViewModel(const CurrencyAmounts& amounts, int imageIndex = 0);
/// Coins and gems, without their amounts.
std::vector<RewardData> ToCurrencyEmptyViewModel(const CurrencyAmounts& amounts);

/// All that a chest or a product holds: its items, then its currencies.
std::vector<RewardData> ToContentsViewModel(const StackedItems& catalogItems, const CurrencyAmounts& amounts,
                                            int imageIndex = 0);

} // namespace backline::RewardsHelper
