/*
 * Answers leaderboard requests with rows worked out on demand: the rivals' scores come from
 * Rivals, their ids from a hash, and the one stored score on a board is the caller's own. Each
 * handler checks its request, builds a Board from the requested name, which refuses an unknown
 * one, and asks it for a page. One handler pages from a given position, the other around the
 * caller.
 */
#include "model/leaderboards/Rivals.h"
#include "platform/base/Crypto.h"
#include "server/calls/Call.h"

namespace backline::server {

namespace {

using enum PlayFabErrorCode;

constexpr int MaxPageSize = 100;

/// One battle's rivals, with the caller among them once they have entered.
class Board {
public:
    // Requests name a battle by its LeaderboardId, while the caller's scores are kept under the
    // battle's Id, so the scoring data has to link the two.
    Board(const Call& call, const std::string& name) : _name(name) {
        const auto& battles = call.Data.Static.BattleOfTheBandsScoringDataList;
        const auto battle = std::ranges::find(battles, name, &BattleOfTheBandsScoringData::LeaderboardId);
        Require(battle != battles.end(), InvalidParams, "There is no such leaderboard");

        if (const auto entry = call.Caller.Battles.find(battle->Id); entry != call.Caller.Battles.end()) {
            const int score = entry->second.BestScore;
            _own = {.PlayFabId = call.Caller.Id, .Position = Rivals::PositionOf(score), .StatValue = score};
        }
    }

    const std::optional<PlayerLeaderboardEntry>& Own() const { return _own; }
    int Size() const { return Rivals::Count + (_own ? 1 : 0); }

    // A start past the end gives an empty page. Comparing position - start with count avoids the
    // sum start + count, which could overflow for a huge start.
    GetLeaderboardResult Page(int start, int count) const {
        GetLeaderboardResult page;
        for (int position = start; position < Size() && position - start < count; ++position)
            page.Leaderboard.push_back(At(position));
        return page;
    }

private:
    PlayerLeaderboardEntry At(int position) const {
        if (_own && position == _own->Position)
            return *_own;
        // The caller's row moves the rivals below it down by one: with the caller at 5, position 6
        // shows rival 5.
        const int rival = _own && position > _own->Position ? position - 1 : position;
        // The hash takes the rival's number, not the position, so a rival keeps its id when the
        // caller overtakes it.
        return {.PlayFabId = Sha256Hex(fmt::format("{}/{}", _name, rival)).substr(0, 16),
                .Position = position,
                .StatValue = Rivals::ScoreAt(rival)};
    }

    std::string _name;
    std::optional<PlayerLeaderboardEntry> _own;
};

void CheckPageSize(int count) {
    Require(count >= 1 && count <= MaxPageSize, InvalidParams, fmt::format("A page has 1 to {} rows", MaxPageSize));
}

GetLeaderboardResult FromPosition(Call& call, const GetLeaderboardRequest& request) {
    CheckPageSize(request.MaxResultsCount);
    Require(request.StartPosition >= 0, InvalidParams, "Positions begin at 0");
    return Board(call, request.StatisticName).Page(request.StartPosition, request.MaxResultsCount);
}

GetLeaderboardResult AroundPlayer(Call& call, const GetLeaderboardAroundPlayerRequest& request) {
    const int count = request.MaxResultsCount;
    CheckPageSize(count);
    // An empty id stands for the caller.
    Require(request.PlayFabId.empty() || request.PlayFabId == call.Caller.Id, NotAuthorized,
            "The ticket is not that player's");

    const Board board(call, request.StatisticName);
    if (!board.Own())
        return {{{.PlayFabId = call.Caller.Id}}};
    // Half of the page goes before the caller: at position 50 with 11 rows it starts at 45. At
    // position 2 with 10 rows, -3 becomes 0.
    return board.Page(std::clamp(board.Own()->Position - count / 2, 0, board.Size() - count), count);
}

} // namespace

void AddLeaderboardCalls(Routes& routes) {
    routes.Add(PlayFabClientAPI::GetLeaderboard, FromPosition);
    routes.Add(PlayFabClientAPI::GetLeaderboardAroundPlayer, AroundPlayer);
}

} // namespace backline::server
