/*
 * Divides time into numbered weeks and keeps at most one entry per battle for a player. Close is
 * the shared step: it leaves a running entry alone and turns an ended one into an owed prize.
 * Enter uses it to replace a single entry, CloseEnded to sweep them all.
 */
#include "server/battles/BattleEvents.h"

#include "model/leaderboards/Rivals.h"

namespace backline::server {

namespace {

constexpr std::chrono::weeks Week{1};
// 1 January 1970 was a Thursday, so four days later is Monday the 5th.
constexpr DateTime FirstMonday = DateTime::UnixEpoch() + std::chrono::days(4);

std::int64_t StartOf(int week) {
    return (FirstMonday + Week * week).UnixSeconds();
}

/// False for an entry whose event is still running.
bool Close(const StaticData& data, Player& player, int battleId, const BattleEntry& entry, DateTime now) {
    // The end is exclusive: at exactly EventEnd the entry closes.
    if (now.UnixSeconds() < entry.EventEnd)
        return false;
    // A battle no longer in the data closes without a prize.
    if (const auto* battle = FindById(data.BattleOfTheBandsScoringDataList, battleId))
        player.OwedPrizes.push_back(battle->RewardTierContainerIds.at(Rivals::TierOf(*battle, entry.BestScore)));
    return true;
}

} // namespace

int BattleEvents::WeekOf(DateTime time) {
    return static_cast<int>((time - FirstMonday) / Week);
}

BattleOfTheBandsScheduleData BattleEvents::ScheduleOf(const StaticData& data, int week) {
    BattleOfTheBandsScheduleData schedule{.Id = week, .StartTimeUTC = StartOf(week), .EndTimeUTC = StartOf(week + 1)};
    for (const auto& battle : data.BattleOfTheBandsScoringDataList)
        schedule.ScoringDatas.push_back(battle.Id);
    return schedule;
}

BattleEntry& BattleEvents::Enter(const StaticData& data, Player& player, int battleId, DateTime now) {
    const BattleEntry fresh{.EventEnd = StartOf(WeekOf(now) + 1)};
    // An existing entry is kept; a fresh one ends after now, so Close leaves it alone.
    BattleEntry& entry = player.Battles.try_emplace(battleId, fresh).first->second;
    if (Close(data, player, battleId, entry, now))
        entry = fresh;
    return entry;
}

void BattleEvents::CloseEnded(const StaticData& data, Player& player, DateTime now) {
    std::erase_if(player.Battles,
                  [&](const auto& entry) { return Close(data, player, entry.first, entry.second, now); });
}

} // namespace backline::server
