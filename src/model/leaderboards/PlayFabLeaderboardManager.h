/*
 * Declares the implementation of the leaderboard interface that asks PlayFab. It keeps no state of
 * its own, so requests do not depend on one another or on their order.
 */
#pragma once

#include "model/leaderboards/ILeaderboardManager.h"

namespace backline {

/// The backend's leaderboards.
class PlayFabLeaderboardManager : public ILeaderboardManager {
public:
    void GetLeaderboardAroundPlayer(const std::string& leaderboardId, int maxEntries, const std::string& playerId,
                                    SuccessCallback success, FailCallback fail) override;
    void GetLeaderboardFromPosition(const std::string& leaderboardId, int startingPosition, int maxEntries,
                                    SuccessCallback success, FailCallback fail) override;
};

} // namespace backline
