/*
 * Builds the list of collectables from two sources: HandleLogin puts in what the player holds,
 * then HandleStaticDataLoad fills in the rest. The order matters, because HandleLogin empties the
 * list first and would drop the filled-in entries. A collectable's state is not stored but worked
 * out from the static data on each call.
 */
#include "model/user/Collectables.h"

#include "core/helpers/CollectionExtensions.h"
#include "model/data/StaticData.h"
#include "model/rules/CollectableRules.h"
#include "model/rules/ItemIds.h"
#include "platform/base/Log.h"
#include "platform/sdk/backend/CatalogRecords.h"

namespace backline {
namespace {

constexpr Logger Log{"CollectablesReadWrapper"};

} // namespace

CollectableState Collectable::GetState() const {
    return CollectableRules::GetState(StaticData::Instance().CollectablesById.at(Id), Quantity, IsUnlocked);
}

int Collectable::GetPieceCountInt(PieceCount count) {
    return CollectableRules::GetPieceCountInt(count);
}

std::optional<Collectable> CollectablesReadWrapper::CollectableById(int id) const {
    const Collectable* collectable = FindById(_collectables, id);
    return collectable ? std::optional(*collectable) : std::nullopt;
}

void CollectablesWrapper::HandleLogin(const std::vector<ItemInstance>& items) {
    _collectables.clear();
    for (const ItemInstance& item : items) {
        try {
            // A missing class counts as a broken item and gets logged, while an item of another
            // class is skipped silently below.
            if (item.ItemClass.empty())
                Throw(ExceptionType::MissingArgument, "The item has no item class");
            if (item.ItemClass != ItemClass::Collectable)
                continue;
            // Case and outer spaces do not matter, so " True " unlocks; other text leaves the
            // collectable locked.
            const bool isUnlocked =
                ToLower(Trim(GetValueOrDefault(item.CustomData, ItemDataKey::IsUnlocked))) == "true";
            AddCollectable({StaticIdOf(item.ItemId), item.RemainingUses.value_or(0), isUnlocked});
        } catch (const Exception& error) {
            Log.Error("Item with id `{0}` (`{1}`) is broken: {2}", item.ItemId, item.ItemInstanceId, error.ToString());
        }
    }
    NotifyAboutChanges(CollectablesMember::Collectables);
}

void CollectablesWrapper::HandleStaticDataLoad(const StaticData& staticData) {
    for (const CollectableDescription& description : staticData.Collectables) {
        // Entries from the login win. The ones added here start locked with 0 pieces, and no
        // notification is sent.
        if (!CollectableById(description.Id))
            AddCollectable({description.Id});
    }
}

// The reference points into the vector, so use it before AddCollectable can make the vector grow.
Collectable& CollectablesWrapper::Require(int id) {
    const auto collectable = std::ranges::find(_collectables, id, &Collectable::Id);
    if (collectable == _collectables.end())
        Throw(ExceptionType::KeyNotFound, "Can't find Collectable with id: {0}", id);
    return *collectable;
}

} // namespace backline
