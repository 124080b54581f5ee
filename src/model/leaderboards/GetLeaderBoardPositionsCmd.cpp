/*
 * Sets the address of the request when the command is built, and on success replaces the user's
 * leaderboard positions and then tells the observers.
 */
#include "model/leaderboards/GetLeaderBoardPositionsCmd.h"

#include "model/user/AppModel.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {

GetLeaderBoardPositionsCmd::GetLeaderBoardPositionsCmd() {
    Init(BackendConnection::Current().Url + std::string(PositionsPath));
}

void GetLeaderBoardPositionsCmd::OnOk(const std::optional<LeaderBoardPositionsDto>& response) {
    const auto user = AppModel::WriteUser();
    // An answer without a body empties the list instead of leaving the old positions.
    user.LeaderBoard().Positions = response.value_or(LeaderBoardPositionsDto{}).Positions;
    user.LeaderBoard().NotifyAboutChanges();
}

} // namespace backline
