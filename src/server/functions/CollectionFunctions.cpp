/*
 * Changes what a player has collected: sells songs, enlarges the song library, feeds shards to
 * performers, and unlocks or adds to collectables. Each function finds the records that the input
 * names, checks the rules, takes the payment if there is one and then writes the result to the
 * caller's holdings. Levels, xp and unlock marks are kept as text in an item's CustomData.
 */
#include "model/rules/CollectableRules.h"
#include "model/rules/ItemIds.h"
#include "model/rules/PerformerRules.h"
#include "model/rules/SongRules.h"
#include "server/functions/Functions.h"

namespace backline::server {

namespace {

using enum FunctionCode;

// A missing key or a text that is no number throws, where a default of 0 would hide damaged data.
int NumberIn(const ItemInstance& item, const std::string& key) {
    return ParseNumber<int>(item.CustomData.at(key)).value();
}

} // namespace

EmptyRecord Functions::SellSong(Call& call, const SellSongInput& input) {
    const StaticData& data = call.Data.Static;
    Require(!input.InstanceIds.empty() && std::ssize(input.InstanceIds) <= data.SellSongSetting.Limit, InvalidInput);

    Holdings owned = call.Owned();
    for (const auto& instanceId : input.InstanceIds) {
        // An id that is repeated is gone by its second turn.
        const ItemInstance& song = Known(owned.FindInstance(instanceId));
        Require(song.ItemClass == ItemClass::Song, InvalidInput);
        // The price is worked out before the removal, after which the reference to the song must
        // not be used.
        owned.Grant(CurrencyCode::Unity, SongRules::SellPrice(data, NumberIn(song, ItemDataKey::Level)));
        owned.Remove(instanceId);
    }
    return {};
}

EmptyRecord Functions::UpgradeSongLibrary(Call& call, const EmptyRecord&) {
    Holdings owned = call.Owned();
    const auto offer =
        SongRules::LibraryOffer(call.Data.Static, call.Caller.SongLibraryLevel, owned.CountOfClass(ItemClass::Song));
    // An offer that is no higher than the present level means that there is nothing to buy now.
    Require(offer.Level > call.Caller.SongLibraryLevel, NotNow);
    Require(owned.TryPay(CurrencyCode::Gems, offer.Cost), CannotPay);
    call.Caller.SongLibraryLevel = offer.Level;
    return {};
}

EmptyRecord Functions::UsePerformerShards(Call& call, const UseShardsInput& input) {
    const StaticData& data = call.Data.Static;
    const auto& performer = Known(data.PerformersById.Find(input.PerformerId));
    const auto itemId = ItemIdOf(ItemClass::Performer, performer.Id);
    Holdings owned = call.Owned();
    // A performer that the player does not own is refused here as invalid input.
    int xp = NumberIn(Known(owned.Find(itemId)), ItemDataKey::Xp);

    // Summed in 64 bits, so that a total beyond the int range still fails the limit below. Without
    // any shards it stays 0 and is refused too.
    std::int64_t total = 0;
    for (const auto& [shardId, amount] : input.Shards) {
        const auto& shard = Known(data.PerformerShardsById.Find(shardId));
        // Each amount has to be positive by itself, or a negative one could offset another and
        // slip under the limit.
        Require(amount > 0 && PerformerRules::IsShardValid(performer, shard), InvalidInput);
        total += amount;
    }
    Require(total > 0 && total <= PerformerRules::MaxShardsAtOnce(data), InvalidInput);
    // Only the level before the shards counts, so the last batch may take the xp beyond what the
    // highest level needs.
    Require(PerformerRules::GetLevel(data, xp, performer.Rarity) < PerformerRules::GetMaxLevel(data, performer.Rarity),
            NotNow);

    // Payment starts once the whole input has passed. The lookup by at() finds every shard, as the
    // first loop has already met each id.
    for (const auto& [shardId, amount] : input.Shards) {
        const auto& shard = data.PerformerShardsById.at(shardId);
        Require(owned.TryTake(shard.ItemName, amount), CannotPay);
        // Widened before the multiplication: a cost of 50000 times 50000 shards is 2.5 billion,
        // more than an int holds.
        Require(owned.TryPay(CurrencyCode::Unity, std::int64_t{shard.UnityCost} * amount), CannotPay);
        xp += shard.Xp * amount;
    }
    // The performer is looked up again, because taking shards has changed the holdings since the
    // first lookup.
    owned.Find(itemId)->CustomData[ItemDataKey::Xp] = std::to_string(xp);
    return {};
}

EmptyRecord Functions::UnlockCollectable(Call& call, const IdInput& input) {
    const auto& collectable = Known(call.Data.Static.CollectablesById.Find(input.Id));
    ItemInstance* pieces = call.Owned().Find(ItemIdOf(ItemClass::Collectable, collectable.Id));
    Require(pieces != nullptr, NotNow);

    // The presence of the key is what counts, whatever its value, so a locked item must not have
    // the key at all.
    const bool isUnlocked = pieces->CustomData.contains(ItemDataKey::IsUnlocked);
    const auto state = CollectableRules::GetState(collectable, pieces->RemainingUses.value_or(0), isUnlocked);
    Require(state == CollectableState::Unlockable, NotNow);
    pieces->CustomData[ItemDataKey::IsUnlocked] = "True";
    return {};
}

EmptyRecord Functions::AddStarCollectablePiece(Call& call, const StarPieceInput& input) {
    const StaticData& data = call.Data.Static;
    const auto& chests = Known(data.StarCollectibleByMapNodeId.Find(input.MapNodeId));
    const int stars =
        StarRules::StarsOfNode(data, call.Caller.Progress, Known(FindById(data.SagaMapNodes, input.MapNodeId)));
    const auto itemId = ItemIdOf(ItemClass::Collectable, chests.CollectibleId);

    Holdings owned = call.Owned();
    // The pieces already held show which one is next, and the stars earned on the map node decide
    // whether it is due. One call gives one piece.
    Require(CollectableRules::CanClaimNextPiece(chests, owned.Count(itemId), stars), NotNow);
    owned.Grant(itemId);
    return {};
}

} // namespace backline::server
