#pragma once

#include "model/data/CollectableData.h"
#include "model/user/ObservableProperties.h"

namespace backline {

struct ItemInstance;
struct StaticData;

/// A collectable as the player holds it.
struct Collectable {
    int Id = 0;
    /// The pieces held.
    int Quantity = 0;
    bool IsUnlocked = false;

    /// Throws KeyNotFound for an id that the static data lacks.
    CollectableState GetState() const;
    static int GetPieceCountInt(PieceCount count);

    bool operator==(const Collectable&) const = default;
};

enum class CollectablesMember { Collectables };

class CollectablesReadWrapper : public ObservableProperties<CollectablesMember> {
public:
    const std::vector<Collectable>& Collectables() const { return _collectables; }
    std::optional<Collectable> CollectableById(int id) const;

    /// Carries the id of one whose pieces or lock changed. Whoever changes it raises this; it arrives at once.
    Subject<int> CollectableUpdated;
    /// The new-piece markers have changed.
    Subject<Unit> BreadcrumbUpdated;

protected:
    std::vector<Collectable> _collectables;
};

class CollectablesWrapper : public CollectablesReadWrapper {
public:
    using ObservableProperties::NotifyAboutChanges;

    /// Replaces the list, and notifies. A broken item is logged and skipped.
    void HandleLogin(const std::vector<ItemInstance>& items);
    /// Adds those of which the player has no piece yet.
    void HandleStaticDataLoad(const StaticData& staticData);
    void AddCollectable(Collectable collectable) { _collectables.push_back(collectable); }

    /// These throw KeyNotFound.
    void UnlockCollectable(int id) { Require(id).IsUnlocked = true; }
    void LockCollectable(int id) { Require(id).IsUnlocked = false; }
    void IncrementQuantity(int id) { ++Require(id).Quantity; }
    void DecrementQuantity(int id) { --Require(id).Quantity; }

private:
    Collectable& Require(int id);
};

} // namespace backline
