#pragma once

#include "model/functions/RewardedItem.h"
#include "platform/base/Random.h"
#include "server/data/GameData.h"
#include "server/player/Player.h"

namespace backline::server {

using Rewards = std::vector<RewardedItem>;

/// The only way in which a player's balances and inventory change, at one moment.
class Holdings {
public:
    /// No balance or stack grows beyond this, so that none can overflow.
    static constexpr int MaxAmount = 999'999'999;

    Holdings(const GameData& data, Player& player, DateTime now, Random& random)
        : _data(data), _player(player), _now(now), _random(random) {}

    /// False, with nothing paid, when the balance is short.
    [[nodiscard]] bool TryPay(const std::string& currency, std::int64_t amount);
    /// As `TryPay`, from a stack of shards or tickets.
    [[nodiscard]] bool TryTake(std::string_view itemId, int count);
    void Remove(std::string_view instanceId);

    /// These pointers last until the inventory next changes.
    ItemInstance* Find(std::string_view itemId);
    ItemInstance* FindInstance(std::string_view instanceId);
    /// The size of a stack: shards, tickets, or the pieces of a collectable.
    int Count(std::string_view itemId);
    int CountOfClass(std::string_view itemClass) const;

    /// Grants a currency or a catalogue item, and adds what was really given to `rewards`. A container is opened, a
    /// second copy of a performer or a spare piece is swapped.
    void Grant(const std::string& id, int amount, Rewards& rewards);
    Rewards Grant(const std::string& id, int amount = 1);

private:
    int& Balance(const std::string& currency);
    void Open(const CatalogItem& container, Rewards& rewards);
    const std::string& Draw(const std::string& tableId);
    RewardedItem GrantPerformer(const CatalogItem& performer);
    RewardedItem GrantPiece(const CatalogItem& collectable);
    RewardedItem Swap(ItemType type, const CatalogItem& duplicate, const std::string& insteadId, int amount);
    RewardedItem Stack(ItemType type, const CatalogItem& item, int amount);
    ItemInstance& Add(const CatalogItem& item, StringMap customData = {});

    const GameData& _data;
    Player& _player;
    DateTime _now;
    Random& _random;
};

} // namespace backline::server
