/*
 * Serves leaderboard pages from boards that are generated once for each leaderboard id and then
 * kept in memory. A request waits for the next frame; then Board puts the player's row where the
 * current battle score belongs, and Page copies the wanted rows and numbers them. The stored rows
 * must stay sorted by falling score, since the player's place is found by binary search.
 */
#include "model/leaderboards/TestLeaderboardManager.h"

#include "core/helpers/Extensions.h"
#include "core/helpers/MainThread.h"
#include "model/data/StaticData.h"
#include "model/user/Account.h"
#include "model/user/AppModel.h"
#include "model/user/BattleOfTheBands.h"
#include "platform/base/Random.h"

namespace backline {
namespace {

// Position stays 0 here; Page sets it on the copies it hands out, because a stored row's place can
// shift when the player's row moves.
LeaderboardEntry MakeEntry(const std::string& playerId, int score) {
    return {.PlayerName = DefaultPlayerName(playerId), .Score = score, .PlayerId = playerId};
}

// The rows come out with falling scores, as the search in Board requires.
std::vector<LeaderboardEntry> GenerateRivals() {
    Random& random = Random::Shared();
    std::vector<LeaderboardEntry> rivals;
    for (int i = 0; i < TestLeaderboardManager::TotalEntries; ++i) {
        // The scores by which the backend pays the prizes, so that the tier on the screen is the tier that is won.
        rivals.push_back(MakeEntry(fmt::format("{:X}", random()), Rivals::ScoreAt(i)));
    }
    return rivals;
}

/// Nothing until the player has entered that leaderboard's battle.
std::optional<LeaderboardEntry> PlayerEntry(const std::string& leaderboardId) {
    const auto& battles = StaticData::Instance().BattleOfTheBandsScoringDataList;
    const auto battle = std::ranges::find(battles, leaderboardId, &BattleOfTheBandsScoringData::LeaderboardId);
    const int battleId = battle == battles.end() ? 0 : battle->Id;

    const auto user = AppModel::ReadUser();
    if (!user.BattleOfTheBands().HasBattleProgress(battleId))
        return std::nullopt;
    return MakeEntry(user.Account().UserId, user.BattleOfTheBands().GetBattleScore(battleId));
}

std::vector<LeaderboardEntry> Page(const std::vector<LeaderboardEntry>& board, int start, int maxEntries) {
    // Start must lie between 0 and the board's size, or the clamp's limits would cross. On a board
    // of 2001 rows, start 1995 with 10 entries gives 6 rows, numbered 1995 to 2000; start 2001
    // gives an empty page.
    const int count = std::clamp(maxEntries, 0, static_cast<int>(board.size()) - start);
    std::vector page(board.begin() + start, board.begin() + start + count);
    for (LeaderboardEntry& entry : page)
        entry.Position = start++;
    return page;
}

} // namespace

const std::vector<LeaderboardEntry>& TestLeaderboardManager::Board(const std::string& leaderboardId) {
    // These names refer to the stored board, so the changes below last until the next request.
    auto& [rows, playerRow] = _boards[leaderboardId];
    if (rows.empty())
        rows = GenerateRivals();

    // The old row must go before the search: its score may be out of date, and leaving it would
    // put the player on the board twice.
    if (playerRow)
        rows.erase(rows.begin() + *playerRow);
    playerRow.reset();
    if (const auto player = PlayerEntry(leaderboardId)) {
        // After the rivals who have the same score.
        playerRow =
            std::ranges::upper_bound(rows, player->Score, std::greater(), &LeaderboardEntry::Score) - rows.begin();
        // The index is remembered so that the next call can remove this row. A score of 9994 ties
        // with the rival at 1 and lands at 2; a score of 0 lands at the very end.
        rows.insert(rows.begin() + *playerRow, *player);
    }
    return rows;
}

void TestLeaderboardManager::GetLeaderboardAroundPlayer(const std::string& leaderboardId, int maxEntries,
                                                        const std::string& playerId, SuccessCallback success,
                                                        FailCallback) {
    // The arguments are captured by value because the caller's references may be gone by the next
    // frame. Guard ties the answer to this manager's lifetime, as the lambda uses its boards.
    MainThread::DispatchOnNextFrame(_answers.Guard([this, leaderboardId, maxEntries, playerId, success] {
        const auto& board = Board(leaderboardId);
        const auto row = std::ranges::find(board, playerId, &LeaderboardEntry::PlayerId);
        if (row == board.end())
            return SafeInvoke(success, std::vector{MakeEntry(playerId, 0)});

        const int index = static_cast<int>(row - board.begin());
        // Centres the page on the player and shifts it at the ends. With 2001 rows and 10 entries,
        // index 1999 starts at 1991, so that the page stays full, and index 2 starts at 0.
        const int start = std::max(0, std::min(static_cast<int>(board.size()) - maxEntries, index - maxEntries / 2));
        SafeInvoke(success, Page(board, start, maxEntries));
    }));
}

void TestLeaderboardManager::GetLeaderboardFromPosition(const std::string& leaderboardId, int startingPosition,
                                                        int maxEntries, SuccessCallback success, FailCallback fail) {
    MainThread::DispatchOnNextFrame(_answers.Guard([this, leaderboardId, startingPosition, maxEntries, success, fail] {
        const auto& board = Board(leaderboardId);
        // A position equal to the board's size is accepted and gives an empty page, so paging can
        // run up to the end without an error.
        if (startingPosition < 0 || startingPosition > std::ssize(board))
            return SafeInvoke(fail, fmt::format("Position {} is not on the leaderboard", startingPosition));
        SafeInvoke(success, Page(board, startingPosition, maxEntries));
    }));
}

} // namespace backline
