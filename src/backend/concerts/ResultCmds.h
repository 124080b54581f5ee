#pragma once

#include "model/client/AppFunctionCmd.h"
#include "model/client/PlayerDataCmd.h"
#include "model/functions/FunctionRecords.h"

namespace backline {

/// Saves a concert's stars and collects their chests. A score without a star makes no call, and still fills `Result`.
class SubmitPerformanceResultCmd : public AppFunctionCmd<ScoreInput, RewardsOutput> {
public:
    SubmitPerformanceResultCmd(int performanceId, int score);

    std::vector<RewardedItem> SubmitResultRewards;

private:
    CommandProgress Starting() override;
    void OnSuccess(const RewardsOutput& output) override;
    void OnError(int code) override;

    int _performanceId;
    int _score;
};

class SubmitBattleOfTheBandsResultCmd : public AppFunctionCmd<ScoreInput, BattleResultOutput> {
public:
    SubmitBattleOfTheBandsResultCmd(int battleId, int score);

    /// The next reward tier's score, and its rank. Both are 0 until the reply, and in the top tier.
    std::pair<int, int> SubmitResultsTierInfo;

private:
    void OnSuccess(const BattleResultOutput& output) override;
    void OnError(int code) override;

    int _battleId;
};

/// Saves and uploads a score that beats the concert's best. With any other it does, and reports, nothing.
class UpdateHighScoreCmd : public PlayerDataCmd {
public:
    UpdateHighScoreCmd(int performanceId, int score) : _performanceId(performanceId), _score(score) {}
    void Execute() override;

private:
    int _performanceId;
    int _score;
};

} // namespace backline
