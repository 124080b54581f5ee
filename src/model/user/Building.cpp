/*
 * Keeps the buildings' lock states in a map and their fresh unlocks in a first-in, first-out
 * queue, and notifies once the data has changed.
 */
#include "model/user/Building.h"

#include "platform/base/Exception.h"

namespace backline {

BuildingId BuildingReadWrapper::GetUnlockedBuilding() const {
    if (UnlockedBuildings.empty())
        Throw(ExceptionType::InvalidOperation, "No unlocked building is waiting");
    return UnlockedBuildings.front();
}

// Leaves the queue alone, so an id already waiting there can still be dequeued.
void BuildingWrapper::LockBuilding(BuildingId id) {
    Buildings[id] = false;
    NotifyAboutChanges(BuildingMember::Buildings);
}

void BuildingWrapper::UnLockBuilding(BuildingId id) {
    UnlockedBuildings.push_back(id);
    Buildings[id] = true;
    NotifyAboutChanges(BuildingMember::Buildings);
    NotifyAboutChanges(BuildingMember::UnlockedBuildings);
}

BuildingId BuildingWrapper::DequeueUnlockedBuilding() {
    // Throws on an empty queue, before pop_front could run on it.
    const BuildingId oldest = GetUnlockedBuilding();
    UnlockedBuildings.pop_front();
    NotifyAboutChanges(BuildingMember::UnlockedBuildings);
    return oldest;
}

} // namespace backline
