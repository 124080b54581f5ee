#pragma once

#include "model/leaderboards/ILeaderboardManager.h"
#include "model/leaderboards/Rivals.h"
#include "platform/reactive/Subscription.h"

#include <map>
#include <optional>

namespace backline {

/// Leaderboards of generated rivals, among whom the player stands with the saved battle score. Answers on the next
/// frame, as the backend would, with the score of that moment.
class TestLeaderboardManager : public ILeaderboardManager {
public:
    static constexpr int TotalEntries = Rivals::Count;

    /// A player who is not on the board gets one row, at position 0 with no score.
    void GetLeaderboardAroundPlayer(const std::string& leaderboardId, int maxEntries, const std::string& playerId,
                                    SuccessCallback success, FailCallback fail) override;
    void GetLeaderboardFromPosition(const std::string& leaderboardId, int startingPosition, int maxEntries,
                                    SuccessCallback success, FailCallback fail) override;

private:
    /// Makes it on first use, and moves the player's row to the score of the moment.
    const std::vector<LeaderboardEntry>& Board(const std::string& leaderboardId);

    struct GeneratedBoard {
        std::vector<LeaderboardEntry> Rows;
        /// Where the player's row is, if there is one.
        std::optional<std::ptrdiff_t> PlayerRow;
    };

    std::map<std::string, GeneratedBoard> _boards;
    Lifetime _answers;
};

} // namespace backline
