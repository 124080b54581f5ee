#pragma once

#include <functional>
#include <string>
#include <vector>

namespace backline {

struct LeaderboardEntry {
    std::string PlayerName;
    /// Counted from 0.
    int Position = 0;
    int Score = 0;
    std::string PlayerId;

    bool operator==(const LeaderboardEntry&) const = default;
};

/// Serves pages of the battles' leaderboards. Each call ends in one of its callbacks, perhaps inside the call; either
/// may be empty.
class ILeaderboardManager {
public:
    using SuccessCallback = std::function<void(const std::vector<LeaderboardEntry>&)>;
    using FailCallback = std::function<void(const std::string& message)>;

    virtual ~ILeaderboardManager() = default;

    virtual void GetLeaderboardAroundPlayer(const std::string& leaderboardId, int maxEntries,
                                            const std::string& playerId, SuccessCallback success,
                                            FailCallback fail) = 0;
    virtual void GetLeaderboardFromPosition(const std::string& leaderboardId, int startingPosition, int maxEntries,
                                            SuccessCallback success, FailCallback fail) = 0;
};

/// The name of a player who has not chosen one.
inline std::string DefaultPlayerName(const std::string& playerId) {
    return "Player_" + playerId;
}

} // namespace backline
