#pragma once

#include "model/data/GeneralData.h"
#include "platform/base/DateTime.h"

namespace backline {

/// Energy as it is kept: the amount at one moment. The amount at any other follows from it.
struct StoredEnergy {
    int Amount = 0;
    DateTime ModifiedAt;

    bool operator==(const StoredEnergy&) const = default;
};

namespace EnergyRules {

/// Energy above the cap is kept, and does not regenerate.
int CurrentAmount(const EnergySystem& system, StoredEnergy energy, DateTime now);
int SecondsTillFull(const EnergySystem& system, StoredEnergy energy, DateTime now);
/// Nothing when no point is on its way.
std::optional<DateTime> NextPointTime(const EnergySystem& system, StoredEnergy energy, DateTime now);
/// The same energy with the regenerated points folded in, ready to be added to or spent from. The time moves by whole
/// periods, so the point under way is not lost; at the cap, where none is, it moves to `now`.
StoredEnergy Regenerated(const EnergySystem& system, StoredEnergy energy, DateTime now);

} // namespace EnergyRules

namespace DailyChestRules {

inline constexpr std::int64_t ChestOpenDuration24h = 24 * 60 * 60;

/// The chest can be opened at 0 or less.
std::int64_t RemainingSeconds(std::int64_t lastOpenedUnixTime, DateTime now);

} // namespace DailyChestRules
} // namespace backline
