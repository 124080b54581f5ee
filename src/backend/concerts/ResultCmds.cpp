/*
 * Reports finished concerts and battles to the backend and folds the replies into the player's
 * data. A concert's stars are saved locally before the call; with at least one star, the high
 * score and a progress event go out too, and the rewards are stored when the reply comes. A battle
 * changes nothing locally until its reply, and what is saved then is the leaderboard score from
 * the reply, not the score that was sent.
 */
#include "backend/concerts/ResultCmds.h"

#include "backend/ServerError.h"
#include "backend/rewards/RewardsProcessor.h"
#include "backend/telemetry/ConcertEvents.h"
#include "model/client/PlayerDataKeys.h"
#include "model/data/StaticData.h"
#include "model/narrative/NarrativeTriggerHelper.h"
#include "model/rules/PerformanceProgressHelper.h"
#include "model/user/AppModel.h"
#include "model/user/BattleOfTheBands.h"
#include "model/user/SagaMap.h"
#include "platform/base/Log.h"

namespace backline {

namespace {

constexpr Logger Log{"SubmitPerformanceResultCmd"};

// Sums the performance groups over the map's nodes: nodes with 3, 0 and 2 groups give 5.
int CountAvailableConcerts() {
    std::size_t count = 0;
    for (const SagaMapNode& node : StaticData::Instance().SagaMapNodes)
        count += node.PerformanceGroups.size();
    return static_cast<int>(count);
}

} // namespace

SubmitPerformanceResultCmd::SubmitPerformanceResultCmd(int performanceId, int score)
    : _performanceId(performanceId), _score(score) {
    Init("SubmitPerformanceResult", {performanceId, score});
}

CommandProgress SubmitPerformanceResultCmd::Starting() {
    const auto& concert = StaticData::Instance().PerformanceById.at(_performanceId);
    const int stars = PerformanceProgressHelper::GetStarCount(concert, _score);
    int finishedConcerts = 0;
    {
        // The count is read before the save, so it leaves out whatever the save adds. The block
        // lets go of `user` before the commands below run, as `UpdateHighScoreCmd` asks for write
        // access itself.
        const auto user = AppModel::WriteUser();
        finishedConcerts = static_cast<int>(user.SagaMap().PerformancesProgress.size());
        user.SagaMap().SavePerformanceProgress(_performanceId, stars);
    }

    // The stars, even none, are saved by now. This exit also skips the high score and the progress
    // event.
    if (stars == 0) {
        Result.emplace();
        return CommandProgress::Stop;
    }
    RunCmd<UpdateHighScoreCmd>(_performanceId, _score);
    RunCmd<SendProgressUpdateEventCmd>(finishedConcerts, CountAvailableConcerts());
    return CommandProgress::Proceed;
}

void SubmitPerformanceResultCmd::OnSuccess(const RewardsOutput& output) {
    Log.Info("You receive {0} reward(s):", output.Rewards.size());
    SubmitResultRewards = output.Rewards;
    RewardsProcessor::SaveRewards(output.Rewards);
    NarrativeTriggerHelper::HandlePerformanceEndTrigger(_performanceId);
}

void SubmitPerformanceResultCmd::OnError(int code) {
    ShowServerError(code);
}

SubmitBattleOfTheBandsResultCmd::SubmitBattleOfTheBandsResultCmd(int battleId, int score) : _battleId(battleId) {
    Init("SubmitBattleOfTheBandsResult", {battleId, score});
}

void SubmitBattleOfTheBandsResultCmd::OnSuccess(const BattleResultOutput& output) {
    SubmitResultsTierInfo = {output.NextRewardTierScore, output.NextRewardTier};
    Log.Info("Success | NextTierScore: {0}, NextTierPosition: {1}", output.NextRewardTierScore, output.NextRewardTier);
    AppModel::WriteUser().BattleOfTheBands().SaveBattleProgress(_battleId, output.LeaderboardScore);
}

void SubmitBattleOfTheBandsResultCmd::OnError(int code) {
    ShowServerError(code);
}

void UpdateHighScoreCmd::Execute() {
    std::string table;
    {
        // An equal score is no improvement: with 500 stored, 500 returns here and 501 is saved. A
        // concert without an entry takes whatever score comes. The upload carries the whole table,
        // so it is turned into JSON while `user` is still held.
        const auto user = AppModel::WriteUser();
        auto& scores = user.SagaMap().HighScore;
        if (const auto best = scores.find(_performanceId); best != scores.end() && best->second >= _score)
            return;
        scores[_performanceId] = _score;
        table = ToJson(scores);
    }
    Write(PlayerDataKey::HighScore, table, "Successfully updated high score.", "Cannot update high score.");
}

} // namespace backline
