#pragma once

#include "model/user/UserGuards.h"
#include "platform/base/DateTime.h"

/// The owner of the player's data:
///
///     const auto user = AppModel::WriteUser();
///     user.Inventory().SaveGems(user.Inventory().Currency().Gems - price);
///     user.Inventory().NotifyAboutChanges(InventoryMember::Currency);
namespace backline::AppModel {

void Initialize();
void Dispose();

/// Both throw NullReference before `Initialize`.
UserReadGuard ReadUser();
UserWriteGuard WriteUser();

/// The backend's clock, as far as the device can tell.
DateTime ServerTime();
/// The device's time minus the backend's.
void SetServerTimeDifference(TimeSpan difference);

bool IsLowEndDevice();
void InitializeDeviceSpecs();
/// In megabytes.
void InitializeDeviceSpecs(int systemMemorySize, int vramSize);

} // namespace backline::AppModel
