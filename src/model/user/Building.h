#pragma once

#include "model/user/ObservableProperties.h"
#include "platform/base/Enum.h"

#include <deque>

namespace backline {

enum class BuildingId { SongLibrary = 1, PerformersLibrary, CollectablesLibrary };
BACKLINE_ENUM(BuildingId, SongLibrary, PerformersLibrary, CollectablesLibrary)

enum class BuildingMember { Buildings, UnlockedBuildings };

/// The hub's buildings.
class BuildingReadWrapper : public ObservableProperties<BuildingMember> {
public:
    bool IsBuildingUnlocked(BuildingId id) const { return Buildings.at(id); }
    bool IsThereUnlockedBuilding() const { return !UnlockedBuildings.empty(); }
    /// The oldest of `UnlockedBuildings`. Throws InvalidOperation when there is none.
    BuildingId GetUnlockedBuilding() const;

    /// True for one that is unlocked.
    std::map<BuildingId, bool> Buildings{{BuildingId::SongLibrary, true},
                                         {BuildingId::PerformersLibrary, true},
                                         {BuildingId::CollectablesLibrary, true}};
    /// Those whose unlocking the hub has yet to present.
    std::deque<BuildingId> UnlockedBuildings;
};

/// Its operations notify by themselves.
class BuildingWrapper : public BuildingReadWrapper {
public:
    using ObservableProperties::NotifyAboutChanges;

    void LockBuilding(BuildingId id);
    void UnLockBuilding(BuildingId id);
    BuildingId DequeueUnlockedBuilding();
};

} // namespace backline
