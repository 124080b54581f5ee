#pragma once

#include "model/client/AppFunctionCmd.h"
#include "model/client/PlayerDataCmd.h"
#include "model/functions/FunctionRecords.h"

namespace backline {

/// A result on its way to the backend. The screen that shows it opens meanwhile, and may find it already over.
template <class TOutput>
class SubmitScoreCmd : public AppFunctionCmd<ScoreInput, TOutput> {
public:
    /// Runs the callback once the call has succeeded or failed: at once, if it has.
    void WhenFinished(std::function<void()> callback) {
        if (_hasFinished)
            callback();
        else
            this->IfFinishing(std::move(callback));
    }

protected:
    SubmitScoreCmd() {
        // The concert's start has paid for it.
        this->WaitsForRoom();
        this->IfFinishing([this] { _hasFinished = true; });
    }

private:
    bool _hasFinished = false;
};

/// Saves a concert's stars and collects their chests. A score without a star makes no call, and still fills `Result`.
class SubmitPerformanceResultCmd : public SubmitScoreCmd<RewardsOutput> {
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

class SubmitBattleOfTheBandsResultCmd : public SubmitScoreCmd<BattleResultOutput> {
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
