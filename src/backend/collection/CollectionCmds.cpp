/*
 * Sells songs, spends performer shards, unlocks collectables, adds collectable pieces and upgrades
 * the song library. Except for the upgrade, each command has an Edit that changes the player's
 * data and an UndoTransaction that reverses it, so whatever Edit does must have its counterpart
 * there. The upgrade changes the data only in OnSuccess and has nothing to take back. The
 * constructors name the backend function and its arguments through Init.
 */
#include "backend/collection/CollectionCmds.h"

#include "backend/ServerError.h"
#include "backend/collection/DebugHelper.h"
#include "core/helpers/CollectionExtensions.h"
#include "model/contracts/ILocalSettings.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/Collectables.h"
#include "model/user/Inventory.h"
#include "platform/base/Log.h"
#include "platform/base/Ranges.h"
#include "platform/base/ServiceContainer.h"
#include "platform/reactive/Scheduler.h"

namespace backline {

namespace {

constexpr Logger Log{"CollectionCmds"};

// Announced once the guard is gone, since those who hear it read the collectable with guards of their own.
void EditCollectable(int id, void (CollectablesWrapper::*edit)(int)) {
    // Filled under the guard but used after it, so the subject has to belong to the collectables
    // themselves and not to the guard.
    Subject<int>* updated = nullptr;
    {
        const auto user = AppModel::WriteUser();
        (user.Collectables().*edit)(id);
        updated = &user.Collectables().CollectableUpdated;
    }
    updated->OnNext(id);
}

} // namespace

SellSongCmd::SellSongCmd(std::vector<std::string> ids) : _ids(std::move(ids)) {
    // Uses the field, because the parameter has just been moved from and may be empty.
    Init("SellSong", {_ids});
}

void SellSongCmd::Edit() {
    const auto user = AppModel::WriteUser();
    InventoryWrapper& inventory = user.Inventory();
    // Gathered in a local list first: an unknown or repeated id throws before the inventory or
    // this command's fields have changed. For ids a, b, a the third one throws.
    std::vector<SongPtr> songs;
    for (const auto& id : _ids) {
        SongPtr song = inventory.SongById(id);
        if (!song || Contains(songs, song))
            Throw(ExceptionType::InvalidArgument, "The song '{}' is not owned, or is listed twice", id);
        songs.push_back(std::move(song));
    }
    // The songs and the price are kept before the removal, since UndoTransaction has to give back
    // these very songs and take back this very amount.
    _songs = std::move(songs);
    _unity = inventory.GetSongSellOffer(_ids);

    inventory.SaveUnity(inventory.Currency().Unity + _unity);
    inventory.RemoveSongs(_ids);
    inventory.NotifyAboutChanges(InventoryMember::Songs, InventoryMember::Currency);
    Log.Info("unity received: {0}, songs sold: {1}", _unity, ToJson(_ids));
}

void SellSongCmd::Submit() {
    // Reading the flag also clears it, so a simulated refusal hits one sale and the next is sent
    // as usual.
    if (!std::exchange(DebugHelper::Current().ShouldThrowError, false))
        return EditFirstCmd::Submit();

    // Follows the path of a refusal, undo and error message included. OnError takes the sale back,
    // so Edit must have run before this fires.
    const auto simulateRefusal = [this] {
        const int code = static_cast<int>(FunctionCode::Failed);
        OnError(code);
        Fail(fmt::format("Code: {0}", code));
    };
    Scheduler::Timer(DebugHelper::Current().Delay, Step(simulateRefusal)).Detach();
}

void SellSongCmd::OnError(int code) {
    UndoTransaction();
    ShowServerError(code);
}

void SellSongCmd::UndoTransaction() {
    const auto user = AppModel::WriteUser();
    InventoryWrapper& inventory = user.Inventory();
    // Subtracts the price and does not restore an old balance, so changes made in between survive:
    // 100 + 30 = 130, 20 spent leaves 110, and the undo gives 80.
    inventory.SaveUnity(inventory.Currency().Unity - _unity);
    inventory.AddSongs(_songs);
    inventory.NotifyAboutChanges(InventoryMember::Songs, InventoryMember::Currency);
    Log.Info("unity deducted: {0}, songs recovered: {1}", _unity, ToJson(_ids));
}

UsePerformerShardsCmd::UsePerformerShardsCmd(int performerId, std::map<int, int> shardAmounts)
    : _performerId(performerId), _shardAmounts(std::move(shardAmounts)) {
    Init("UsePerformerShards", {performerId, _shardAmounts});
}

void UsePerformerShardsCmd::Edit() {
    Apply(1);
}

void UsePerformerShardsCmd::UndoTransaction() {
    Apply(-1);
}

// Serves both ways, with 1 to spend and -1 to undo. Two shards worth 10 XP and 5 unity each change
// the shard count by -2, the XP by +20 and the unity by -10; with -1 each sign turns.
void UsePerformerShardsCmd::Apply(int direction) const {
    const auto& shards = StaticData::Instance().PerformerShardsById;
    const auto user = AppModel::WriteUser();
    InventoryWrapper& inventory = user.Inventory();
    const auto performer = inventory.PerformerById(_performerId);
    if (!performer)
        Throw(ExceptionType::InvalidArgument, "The performer {} is not owned", _performerId);

    int xp = 0;
    int cost = 0;
    // Checks and sums first, and changes nothing until the whole list has passed. An unknown shard
    // id throws from `at` here as well.
    for (const auto& [id, amount] : _shardAmounts) {
        const PerformerShardDescription& shard = shards.at(id);
        const auto& held = inventory.PerformerShardAmounts();
        // When spending, 3 shards asked for with 2 held throws. When undoing, the product is zero
        // or negative, so the amount held does not get in the way.
        if (amount < 0 || direction * amount > GetValueOrDefault(held, shard.ItemName))
            Throw(ExceptionType::InvalidArgument, "The player does not have {} of {}", amount, shard.ItemName);
        xp += amount * shard.Xp;
        cost += amount * shard.UnityCost;
    }

    for (const auto& [id, amount] : _shardAmounts)
        inventory.AdjustPerformerShardCount(shards.at(id).ItemName, -direction * amount);
    performer->SetXp(performer->Xp() + direction * xp);
    inventory.SaveUnity(inventory.Currency().Unity - direction * cost);
    inventory.NotifyAboutChanges(InventoryMember::Currency, InventoryMember::Performers,
                                 InventoryMember::PerformerShardAmounts);
}

UnlockCollectableCmd::UnlockCollectableCmd(int id) : _id(id) {
    Init("UnlockCollectable", {id});
}

void UnlockCollectableCmd::Edit() {
    EditCollectable(_id, &CollectablesWrapper::UnlockCollectable);
}

void UnlockCollectableCmd::UndoTransaction() {
    // Goes through the same helper as the edit, so listeners hear of the undo as well.
    EditCollectable(_id, &CollectablesWrapper::LockCollectable);
}

AddStarCollectablePieceCmd::AddStarCollectablePieceCmd(int mapNodeId) : _mapNodeId(mapNodeId) {
    Init("AddStarCollectablePiece", {mapNodeId});
}

void AddStarCollectablePieceCmd::Edit() {
    // Kept in a field for the undo. A map node without a star collectable throws here, before the
    // breadcrumb is set.
    _collectableId = StaticData::Instance().StarCollectibleByMapNodeId.at(_mapNodeId).CollectibleId;
    // Set before EditCollectable announces the change, so listeners already find the breadcrumb;
    // the undo likewise removes it before announcing.
    Resolve<ILocalSettings>().SetCollectableBreadcrumb(_collectableId);
    EditCollectable(_collectableId, &CollectablesWrapper::IncrementQuantity);
}

void AddStarCollectablePieceCmd::UndoTransaction() {
    Resolve<ILocalSettings>().UnsetCollectableBreadcrumb(_collectableId);
    EditCollectable(_collectableId, &CollectablesWrapper::DecrementQuantity);
}

UpgradeSongLibraryCmd::UpgradeSongLibraryCmd() {
    Init("UpgradeSongLibrary");
}

void UpgradeSongLibraryCmd::OnSuccess() {
    const auto user = AppModel::WriteUser();
    InventoryWrapper& inventory = user.Inventory();
    // Taken by value before the level changes, so the charge, the new level and the log line all
    // rest on the same offer.
    const SongLibraryOffer offer = inventory.GetSongLibraryOffer();
    inventory.SaveGems(inventory.Currency().Gems - offer.Cost);
    inventory.SetSongLibraryLevel(offer.Level);
    inventory.NotifyAboutChanges(InventoryMember::Currency, InventoryMember::SongLibraryLevel);

    // Levels count from 1 and the settings from 0, so the capacity of level 3 is in entry 2.
    Log.Info("Upgrade song library - current gems: {0}, current capacity: {1}, current song amount: {2}, "
             "new slots: {3}, cost: {4}",
             inventory.Currency().Gems, StaticData::Instance().SongLibrarySettings.at(offer.Level - 1).Capacity,
             inventory.Songs().size(), offer.Slots, offer.Cost);
}

// Only shows the error: gems and level are untouched until the backend has agreed.
void UpgradeSongLibraryCmd::OnError(int code) {
    ShowServerError(code);
}

} // namespace backline
