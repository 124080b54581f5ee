/*
 * Builds the reward records that the lists show from three kinds of input: granted rewards,
 * catalogue items and currency amounts. Each route ends in `MakeReward`, which reads the id and
 * fills the one payload that fits the kind. Granted rewards reach it through `AsGranted`,
 * catalogue items through a table of item classes, and currencies through the order of
 * `CurrencyKinds`. No state is kept between calls, and an empty input gives an empty list.
 */
#include "concert/rewards/RewardsHelper.h"

#include "model/rules/ItemIds.h"

#include <array>

namespace backline::RewardsHelper {
namespace {

constexpr int UnknownId = -1;

using Kind = std::pair<const char*, ItemType>;
constexpr std::array ItemClasses{Kind{ItemClass::Performer, ItemType::Performer}, Kind{ItemClass::Song, ItemType::Song},
                                 Kind{ItemClass::PerformerShard, ItemType::PerformerShard},
                                 Kind{ItemClass::GachaTicket, ItemType::GachaTicket}};

// An id that `GetItemId` rejects with an `Exception` becomes -1 instead of ending the whole
// conversion, so one bad entry cannot cost the player the sight of the others.
int IdOf(const std::string& itemId, ItemType type) {
    try {
        return RewardedItem::GetItemId(itemId, type);
    } catch (const Exception&) {
        return UnknownId;
    }
}

// The id is read before the kind is known to need one. For gems, unity and energy the result goes
// unused, and a failed read does no harm because `IdOf` turns it into -1.
RewardData MakeReward(ItemType type, const std::string& itemId, int amount, int imageIndex = 0) {
    const int id = IdOf(itemId, type);
    switch (type) {
    case ItemType::Performer:
        return {.Type = type, .PerformerItemReward = {{id}}};
    case ItemType::Song:
        return {.Type = type, .SongReward = {{id, amount}}};
    case ItemType::Unity:
        return {.Type = type, .UnityReward = {{amount, imageIndex}}};
    case ItemType::Gem:
        return {.Type = type, .GemReward = {{amount, imageIndex}}};
    case ItemType::Collectable:
        return {.Type = type, .CollectableReward = {{id, amount}}};
    // Tickets keep their id as text, so the numeric `id` plays no part in this record.
    case ItemType::GachaTicket:
        return {.Type = type, .GachaTicketReward = {{itemId, amount}}};
    case ItemType::PerformerShard:
        return {.Type = type, .PerformerShardReward = {{id, amount}}};
    case ItemType::Energy:
        return {.Type = type, .EnergyReward = {{amount, imageIndex}}};
    }
    // The wire cannot carry such a kind, so it is a fault here, and a record without a payload would hide it.
    Throw(ExceptionType::OutOfRange, "There is no reward of kind {}", static_cast<int>(type));
}

RewardData AsGranted(const RewardedItem& reward) {
    return MakeReward(reward.Type, reward.PlayFabItemId, reward.Amount);
}

// Adds nothing when the item's class is missing from `ItemClasses`, so the output can be shorter
// than the catalogue list and indexes need not match.
void AddCatalogItem(std::vector<RewardData>& records, const CatalogItem& item, int count) {
    for (const auto& [itemClass, type] : ItemClasses) {
        // A song stacked three times still gets amount 0, whereas three shards get 3.
        if (item.ItemClass == itemClass)
            records.push_back(MakeReward(type, item.ItemId, type == ItemType::Song ? 0 : count));
    }
}

} // namespace

std::vector<DuplicateRewardData> ToViewModel(const std::vector<RewardedItem>& rewards) {
    std::vector<DuplicateRewardData> records;
    for (const RewardedItem& reward : rewards) {
        records.push_back({AsGranted(reward)});
        // The swap info is dereferenced only for a duplicate; for other rewards `DuplicateReward`
        // keeps its default.
        if (reward.IsDuplicate())
            records.back().DuplicateReward = ToRewardViewModel(*reward.DuplicationSwapInfo);
    }
    return records;
}

RewardData ToRewardViewModel(const RewardedItem& reward) {
    return AsGranted(reward.GetFinalReward());
}

std::vector<RewardData> ToFinalViewModel(const std::vector<RewardedItem>& rewards) {
    std::vector<RewardData> records;
    std::ranges::transform(rewards, std::back_inserter(records), ToRewardViewModel);
    return records;
}

std::vector<RewardData> ToViewModel(const std::vector<CatalogItem>& catalogItems) {
    std::vector<RewardData> records;
    for (const CatalogItem& item : catalogItems)
        AddCatalogItem(records, item, 0);
    return records;
}

std::vector<RewardData> ToViewModel(const StackedItems& catalogItems) {
    std::vector<RewardData> records;
    for (const auto& [item, count] : catalogItems)
        AddCatalogItem(records, item, count);
    return records;
}

// The loop follows `CurrencyKinds`, not the map, which fixes the order of the output. A code
// absent from `amounts` is skipped, but one present with amount 0 still gets a record.
std::vector<RewardData> ToCurrencyViewModel(const CurrencyAmounts& amounts, int imageIndex) {
    std::vector<RewardData> records;
    for (const auto& [code, type] : CurrencyKinds) {
        if (const auto amount = amounts.find(code); amount != amounts.end())
            records.push_back(MakeReward(type, code, amount->second, imageIndex));
    }
    return records;
}

std::vector<RewardData> ToCurrencyEmptyViewModel(const CurrencyAmounts& amounts) {
    std::vector<RewardData> records;
    for (const auto& [code, type] : CurrencyKinds) {
        // Only the presence of the code counts here: 500 gems and 0 gems give the same record,
        // with amount 0.
        if (type != ItemType::Energy && amounts.contains(code))
            records.push_back(MakeReward(type, code, 0));
    }
    return records;
}

std::vector<RewardData> ToContentsViewModel(const StackedItems& catalogItems, const CurrencyAmounts& amounts,
                                            int imageIndex) {
    std::vector<RewardData> records = ToViewModel(catalogItems);
    std::ranges::move(ToCurrencyViewModel(amounts, imageIndex), std::back_inserter(records));
    return records;
}

} // namespace backline::RewardsHelper
