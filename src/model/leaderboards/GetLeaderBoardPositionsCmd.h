/*
 * Pairs the request for the leaderboard positions with the record that its JSON answer fills; the
 * base class runs the request and OnOk receives the parsed record.
 */
#pragma once

#include "model/client/HttpCmd.h"
#include "model/user/LeaderBoard.h"

namespace backline {

struct LeaderBoardPositionsDto {
    std::vector<LeaderBoardPosition> Positions;

    void MapJson(JsonMap& json) { json("Positions", Positions); }
};

/// Fills the positions leaderboard.
class GetLeaderBoardPositionsCmd : public HttpCmd<LeaderBoardPositionsDto> {
public:
    GetLeaderBoardPositionsCmd();

protected:
    void OnOk(const std::optional<LeaderBoardPositionsDto>& response) override;
};

} // namespace backline
