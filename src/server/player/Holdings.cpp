/*
 * Changes one player's balances and inventory in place, by the rules of the game data. Payments go
 * through Balance, which first brings energy up to date. Grants start at Grant, which sorts an id
 * into currency, stack, single item or container; Open adds up a container's contents and hands
 * them back to Grant, so containers may nest. What the player cannot hold twice is swapped for
 * something else, again through Grant. The rewards collected on the way tell what was really
 * given, which may be less than was asked.
 */
#include "server/player/Holdings.h"

#include "model/rules/CollectableRules.h"
#include "model/rules/EnergyRules.h"
#include "model/rules/ItemIds.h"
#include "platform/base/Crypto.h"
#include "platform/base/Ranges.h"

namespace backline::server {

namespace {

/// Gives how much of the amount fitted.
int AddUpToLimit(int& total, int amount) {
    // The room is worked out before adding, so the sum cannot overflow. With room for 5, an amount
    // of 8 adds 5 and returns 5.
    const int added = std::min(amount, Holdings::MaxAmount - total);
    total += added;
    return added;
}

} // namespace

// Reading has effects: a currency not held yet gets an entry of zero, and energy is regenerated up
// to now and stored. Callers change the balance through the reference.
int& Holdings::Balance(const std::string& currency) {
    int& balance = _player.Balances[currency];
    if (currency == CurrencyCode::Energy) {
        const StoredEnergy stored{balance, DateTime::FromUnixSeconds(_player.EnergyTime)};
        // A clock that was set back must not take energy away.
        const auto energy =
            EnergyRules::Regenerated(_data.Static.EnergySystemInfo, stored, std::max(_now, stored.ModifiedAt));
        // Amount and time are stored together; with the old time kept, the next call would
        // regenerate the same energy again.
        balance = energy.Amount;
        _player.EnergyTime = energy.ModifiedAt.UnixSeconds();
    }
    return balance;
}

bool Holdings::TryPay(const std::string& currency, std::int64_t amount) {
    int& balance = Balance(currency);
    // Compared in 64 bits, so a price beyond the range of int is refused here, before the cast
    // below could cut it short.
    if (balance < amount)
        return false;
    balance -= static_cast<int>(amount);
    return true;
}

bool Holdings::TryTake(std::string_view itemId, int count) {
    // With 5 held, taking 3 leaves 2, taking 5 removes the stack, and taking 7 gives -2, which
    // changes nothing and returns false.
    const int left = Count(itemId) - count;
    if (left > 0)
        Find(itemId)->RemainingUses = left;
    else if (left == 0)
        std::erase_if(_player.Inventory, [&](const ItemInstance& item) { return item.ItemId == itemId; });
    return left >= 0;
}

void Holdings::Remove(std::string_view instanceId) {
    std::erase_if(_player.Inventory, [&](const ItemInstance& item) { return item.ItemInstanceId == instanceId; });
}

// The pointer leads into the inventory itself, so do not keep it across anything that adds or
// removes items.
ItemInstance* Holdings::Find(std::string_view itemId) {
    const auto item = std::ranges::find(_player.Inventory, itemId, &ItemInstance::ItemId);
    return item == _player.Inventory.end() ? nullptr : &*item;
}

ItemInstance* Holdings::FindInstance(std::string_view instanceId) {
    const auto item = std::ranges::find(_player.Inventory, instanceId, &ItemInstance::ItemInstanceId);
    return item == _player.Inventory.end() ? nullptr : &*item;
}

int Holdings::Count(std::string_view itemId) {
    const ItemInstance* stack = Find(itemId);
    // An item held without a number of uses counts as 0 too, so ask Find whether such an item is
    // owned.
    return stack ? stack->RemainingUses.value_or(0) : 0;
}

int Holdings::CountOfClass(std::string_view itemClass) const {
    // Counts instances and not their uses: a stack of 5 is one.
    return static_cast<int>(std::ranges::count(_player.Inventory, itemClass, &ItemInstance::ItemClass));
}

Rewards Holdings::Grant(const std::string& id, int amount) {
    Rewards rewards;
    Grant(id, amount, rewards);
    return rewards;
}

void Holdings::Grant(const std::string& id, int amount, Rewards& rewards) {
    if (const auto currency = CurrencyTypeOf(id)) {
        // The reward names the amount that fitted under the limit, not the amount asked for.
        rewards.push_back({.Type = *currency, .Amount = AddUpToLimit(Balance(id), amount), .PlayFabItemId = id});
        return;
    }

    const CatalogItem& item = _data.Item(id);
    if (item.ItemClass == ItemClass::PerformerShard) {
        rewards.push_back(Stack(ItemType::PerformerShard, item, amount));
        return;
    }
    if (item.ItemClass == ItemClass::GachaTicket) {
        rewards.push_back(Stack(ItemType::GachaTicket, item, amount));
        return;
    }
    // These are given copy by copy, since the first may be new and the next a duplicate that is
    // swapped.
    for (int copy = 0; copy < amount; ++copy) {
        if (item.ItemClass == ItemClass::Performer)
            rewards.push_back(GrantPerformer(item));
        else if (item.ItemClass == ItemClass::Song)
            rewards.push_back({ItemType::Song, Add(item, {{ItemDataKey::Level, "1"}}).ItemInstanceId, 1, id});
        else if (item.ItemClass == ItemClass::Collectable)
            rewards.push_back(GrantPiece(item));
        else
            Open(item, rewards);
    }
}

void Holdings::Open(const CatalogItem& container, Rewards& rewards) {
    if (Contains(container.Tags, GameData::OneTimeTag))
        Add(container);

    // Whatever class Grant does not know ends up here, and value() throws when the item is no
    // container.
    const CatalogItemContainerInfo& contents = container.Container.value();
    // Amounts are added up by id first, so that an item both listed and drawn is granted once with
    // its total, and a stack or currency shows as one reward.
    OrderedMap<std::string, int> amounts;
    for (const auto& id : contents.ItemContents)
        ++amounts[id];
    for (const auto& tableId : contents.ResultTableContents)
        ++amounts[Draw(tableId)];
    for (const auto& [code, amount] : contents.VirtualCurrencyContents)
        amounts[code] += amount;

    for (const auto& [id, amount] : amounts)
        Grant(id, amount, rewards);
}

const std::string& Holdings::Draw(const std::string& tableId) {
    int roll = _random.Range(0, 100);
    for (const DropRow& row : _data.DropTables.at(tableId)) {
        roll -= row.Percent;
        // With rows of 70 and 30 percent, a roll of 69 falls to -1 in the first row, while 70
        // leaves 0 there and falls to -30 in the second.
        if (roll < 0)
            return row.Items.at(_random.Range(0, static_cast<int>(row.Items.size())));
    }
    Throw(ExceptionType::Content, "The rows of '{}' do not add up to 100 percent", tableId);
}

RewardedItem Holdings::GrantPerformer(const CatalogItem& performer) {
    if (!Find(performer.ItemId))
        return {ItemType::Performer, Add(performer, {{ItemDataKey::Xp, "1"}}).ItemInstanceId, 1, performer.ItemId};

    const auto& swaps = _data.Static.GachaDuplicateSettings;
    const auto swap = std::ranges::find(swaps, performer.ItemId, &GachaDuplicateSettings::PlayFabItemId);
    if (swap == swaps.end())
        Throw(ExceptionType::Content, "Nothing is given for a second '{}'", performer.ItemId);
    return Swap(ItemType::Performer, performer, swap->DuplicateRewardPlayFabItemId, swap->ItemCount);
}

RewardedItem Holdings::GrantPiece(const CatalogItem& collectable) {
    const auto& description = _data.Static.CollectablesById.at(StaticIdOf(collectable.ItemId));
    // Pieces stack until the collectable is complete: if it takes 10, the tenth is still added,
    // and the next is swapped for tokens.
    if (Count(collectable.ItemId) < CollectableRules::GetPieceCountInt(description.PieceCount))
        return Stack(ItemType::Collectable, collectable, 1);

    const CollectablesSettings& spare = _data.Static.CollectablesSettings;
    return Swap(ItemType::Collectable, collectable, spare.TokenId, spare.TokenAmount);
}

RewardedItem Holdings::Swap(ItemType type, const CatalogItem& duplicate, const std::string& insteadId, int amount) {
    // The outer reward shows the duplicate, with no instance id as none was added, and the inner
    // one what came instead. Only the first reward is kept, and at(0) throws if the grant gave
    // none.
    return {type, "", 1, duplicate.ItemId, std::make_shared<RewardedItem>(Grant(insteadId, amount).at(0))};
}

RewardedItem Holdings::Stack(ItemType type, const CatalogItem& item, int amount) {
    ItemInstance* held = Find(item.ItemId);
    ItemInstance& stack = held ? *held : Add(item);
    // A stack just added has no uses yet and starts from 0.
    int count = stack.RemainingUses.value_or(0);
    const int added = AddUpToLimit(count, amount);
    stack.RemainingUses = count;
    return {type, stack.ItemInstanceId, added, item.ItemId};
}

ItemInstance& Holdings::Add(const CatalogItem& item, StringMap customData) {
    // Does not look for an instance already held; callers that want only one check first.
    _player.Inventory.push_back({item.ItemId, RandomHex(8), item.ItemClass, std::nullopt, std::move(customData)});
    return _player.Inventory.back();
}

} // namespace backline::server
