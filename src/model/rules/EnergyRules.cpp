/*
 * Derives energy from a stored amount and the moment it was stored, so nothing has to tick. The
 * current amount is worked out first, and the time till full, the next point and the folded-in
 * value build on it.
 */
#include "model/rules/EnergyRules.h"

#include <algorithm>

namespace backline {
namespace {

using std::chrono::seconds;

// Callers divide by the rate only after this check, which keeps a zero rate out of the divisions.
bool Regenerates(const EnergySystem& system, int amount) {
    return system.RegenRate > 0 && amount < system.MaxEnergyForRegen;
}

/// Nothing when the energy is full or never will be.
std::optional<TimeSpan> TimeTillFull(const EnergySystem& system, StoredEnergy energy, DateTime now) {
    if (!Regenerates(system, EnergyRules::CurrentAmount(system, energy, now)))
        return std::nullopt;
    // Counted from the stored moment. With 2 of 5 points, 60 seconds a point and 70 seconds gone:
    // 3 * 60 - 70 = 110 seconds.
    return energy.ModifiedAt + seconds(system.RegenRate) * (system.MaxEnergyForRegen - energy.Amount) - now;
}

} // namespace

int EnergyRules::CurrentAmount(const EnergySystem& system, StoredEnergy energy, DateTime now) {
    if (!Regenerates(system, energy.Amount))
        return energy.Amount;
    const std::int64_t periods = (now - energy.ModifiedAt) / seconds(system.RegenRate);
    // The cap is applied in 64 bits, before narrowing, so a long absence cannot overflow the int.
    return static_cast<int>(std::min<std::int64_t>(energy.Amount + periods, system.MaxEnergyForRegen));
}

int EnergyRules::SecondsTillFull(const EnergySystem& system, StoredEnergy energy, DateTime now) {
    return static_cast<int>(TimeTillFull(system, energy, now).value_or(TimeSpan{}) / seconds(1));
}

std::optional<DateTime> EnergyRules::NextPointTime(const EnergySystem& system, StoredEnergy energy, DateTime now) {
    const auto tillFull = TimeTillFull(system, energy, now);
    if (!tillFull)
        return std::nullopt;
    // Whole periods drop out and leave the point under way: 110 % 60 = 50 seconds from now.
    return now + *tillFull % seconds(system.RegenRate);
}

StoredEnergy EnergyRules::Regenerated(const EnergySystem& system, StoredEnergy energy, DateTime now) {
    const int amount = CurrentAmount(system, energy, now);
    if (!Regenerates(system, amount))
        return {amount, now};
    return {amount, energy.ModifiedAt + seconds(system.RegenRate) * (amount - energy.Amount)};
}

std::int64_t DailyChestRules::RemainingSeconds(std::int64_t lastOpenedUnixTime, DateTime now) {
    return lastOpenedUnixTime + ChestOpenDuration24h - now.UnixSeconds();
}

} // namespace backline
