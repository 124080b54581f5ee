#pragma once

#include "model/data/StaticData.h"
#include "server/player/Player.h"

/// Every week, from Monday 00:00 UTC, is one event with all the battles of the static data.
namespace backline::server::BattleEvents {

/// Counted from the first Monday of 1970.
int WeekOf(DateTime time);
BattleOfTheBandsScheduleData ScheduleOf(const StaticData& data, int week);

/// The player's entry in the running event. One from an event that has ended first turns into a prize that is owed.
BattleEntry& Enter(const StaticData& data, Player& player, int battleId, DateTime now);
/// Turns every entry of an event that has ended into a prize that is owed.
void CloseEnded(const StaticData& data, Player& player, DateTime now);

} // namespace backline::server::BattleEvents
