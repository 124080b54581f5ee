/*
 * Ties a leaderboard row's fields to their JSON keys.
 */
#include "model/user/LeaderBoard.h"

#include "platform/base/Json.h"

namespace backline {

void LeaderBoardPosition::MapJson(JsonMap& json) {
    json("Position", Position)("Name", Name)("Points", Points);
}

} // namespace backline
