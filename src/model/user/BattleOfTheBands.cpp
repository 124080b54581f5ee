/*
 * Stores battle scores and caches leaderboard data per battle. The cache methods replace what was
 * there and notify nobody, so the caller has to call NotifyAboutChanges. Lookups that find nothing
 * return a default or an empty optional and add no entry.
 */
#include "model/user/BattleOfTheBands.h"

#include "core/helpers/CollectionExtensions.h"

namespace backline {

int BattleOfTheBandsReadWrapper::GetBattleScore(int battleId) const {
    return GetValueOrDefault(BattleProgress, battleId).Score;
}

std::vector<LeaderboardEntry> BattleOfTheBandsReadWrapper::GetCachedLeaderboardEntries(int battleId,
                                                                                       int leaderboardType) const {
    // A page cached with no entries looks the same as one that was never cached.
    return GetValueOrDefault(_leaderboardCache, {battleId, leaderboardType});
}

std::optional<int> BattleOfTheBandsReadWrapper::GetRewardTierLeaderboardEntry(int battleId, int rewardTier) const {
    const auto battle = LeaderboardRewardTierCache.find(battleId);
    // Both levels are checked first, so the at() below cannot throw.
    if (battle == LeaderboardRewardTierCache.end() || !battle->second.contains(rewardTier))
        return std::nullopt;
    return battle->second.at(rewardTier);
}

std::optional<LeaderboardEntry> BattleOfTheBandsReadWrapper::GetCachedPlayerScoreInfo(int battleId) const {
    // Empty both when nothing is cached and when an empty entry was cached;
    // PlayerBattleScoreCache.contains tells the two apart.
    return GetValueOrDefault(PlayerBattleScoreCache, battleId);
}

void BattleOfTheBandsWrapper::CacheLeaderboardEntries(int battleId, int leaderboardType,
                                                      std::vector<LeaderboardEntry> entries) {
    _leaderboardCache[{battleId, leaderboardType}] = std::move(entries);
}

void BattleOfTheBandsWrapper::CachePlayerScoreInfo(int battleId, std::optional<LeaderboardEntry> entry) {
    PlayerBattleScoreCache[battleId] = std::move(entry);
}

void BattleOfTheBandsWrapper::CacheRewardTierInfo(int battleId, int rewardTierIndex, int score) {
    LeaderboardRewardTierCache[battleId][rewardTierIndex] = score;
}

// Drops the three leaderboard caches only; BattleProgress and PrizesToAnnounce stay.
void BattleOfTheBandsWrapper::ClearLeaderboardCache() {
    _leaderboardCache.clear();
    PlayerBattleScoreCache.clear();
    LeaderboardRewardTierCache.clear();
}

} // namespace backline
