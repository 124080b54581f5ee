/*
 * Passes leaderboard requests on to the PlayFab client and translates what comes back. Both
 * requests hand over the same pair of adapters: one turns the result's rows into entries, the
 * other reduces an error to its message, so callers meet no PlayFab types.
 */
#include "model/leaderboards/PlayFabLeaderboardManager.h"

#include "core/helpers/Extensions.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

// The returned function owns the caller's callback, because the answer may arrive after the
// request's call has returned. Rows keep the order and the positions that the backend gave them.
auto DeliverRows(ILeaderboardManager::SuccessCallback success) {
    return [success = std::move(success)](const GetLeaderboardResult& result) {
        std::vector<LeaderboardEntry> entries;
        for (const PlayerLeaderboardEntry& row : result.Leaderboard) {
            // A player with an empty display name gets one made from the id: "7F" becomes
            // "Player_7F".
            const std::string name = row.DisplayName.empty() ? DefaultPlayerName(row.PlayFabId) : row.DisplayName;
            entries.push_back({name, row.Position, row.StatValue, row.PlayFabId});
        }
        // The interface lets a callback be empty, hence SafeInvoke here and for errors.
        SafeInvoke(success, entries);
    };
}

auto DeliverError(ILeaderboardManager::FailCallback fail) {
    return [fail = std::move(fail)](const PlayFabError& error) { SafeInvoke(fail, error.ErrorMessage); };
}

} // namespace

void PlayFabLeaderboardManager::GetLeaderboardAroundPlayer(const std::string& leaderboardId, int maxEntries,
                                                           const std::string& playerId, SuccessCallback success,
                                                           FailCallback fail) {
    PlayFabClientAPI::GetLeaderboardAroundPlayer(
        {.StatisticName = leaderboardId, .PlayFabId = playerId, .MaxResultsCount = maxEntries},
        DeliverRows(std::move(success)), DeliverError(std::move(fail)));
}

void PlayFabLeaderboardManager::GetLeaderboardFromPosition(const std::string& leaderboardId, int startingPosition,
                                                           int maxEntries, SuccessCallback success, FailCallback fail) {
    PlayFabClientAPI::GetLeaderboard(
        {.StatisticName = leaderboardId, .StartPosition = startingPosition, .MaxResultsCount = maxEntries},
        DeliverRows(std::move(success)), DeliverError(std::move(fail)));
}

} // namespace backline
