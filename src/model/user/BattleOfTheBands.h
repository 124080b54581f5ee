#pragma once

#include "model/leaderboards/ILeaderboardManager.h"
#include "model/rules/Progress.h"
#include "model/user/ObservableProperties.h"

namespace backline {

enum class BattleOfTheBandsMember { BattleProgress, PlayerBattleScoreCache, LeaderboardRewardTierCache };

/// The player's battle scores, and the leaderboard pages that the battle hub keeps while it is open.
class BattleOfTheBandsReadWrapper : public ObservableProperties<BattleOfTheBandsMember> {
public:
    bool HasBattleProgress(int battleId) const { return BattleProgress.contains(battleId); }
    int GetBattleScore(int battleId) const;

    /// The type is 0 for the page around the player, 1 for the top. Empty when it is not cached.
    std::vector<LeaderboardEntry> GetCachedLeaderboardEntries(int battleId, int leaderboardType) const;
    /// The score at that position.
    std::optional<int> GetRewardTierLeaderboardEntry(int battleId, int rewardTier) const;
    std::optional<LeaderboardEntry> GetCachedPlayerScoreInfo(int battleId) const;

    BattleProgressById BattleProgress;
    /// The containers of the prizes that the latest login paid, and that the hub has still to show.
    std::vector<std::string> PrizesToAnnounce;
    /// By battle id.
    std::map<int, std::optional<LeaderboardEntry>> PlayerBattleScoreCache;
    /// By battle id, then by position.
    std::map<int, std::map<int, int>> LeaderboardRewardTierCache;

protected:
    std::map<std::pair<int, int>, std::vector<LeaderboardEntry>> _leaderboardCache;
};

class BattleOfTheBandsWrapper : public BattleOfTheBandsReadWrapper {
public:
    using ObservableProperties::NotifyAboutChanges;

    /// Replaces even a better score.
    void SaveBattleProgress(int battleId, int score) { BattleProgress[battleId] = {score}; }

    void CacheLeaderboardEntries(int battleId, int leaderboardType, std::vector<LeaderboardEntry> entries);
    void CachePlayerScoreInfo(int battleId, std::optional<LeaderboardEntry> entry);
    void CacheRewardTierInfo(int battleId, int rewardTierIndex, int score);
    void ClearLeaderboardCache();
};

} // namespace backline
