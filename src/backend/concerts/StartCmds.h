#pragma once

#include "model/client/AppFunctionCmd.h"
#include "model/functions/FunctionRecords.h"

namespace backline {

/// Pays a concert's energy. A free one makes no call.
class StartPerformanceCmd : public AppFunctionCmd<IdInput, StartOutput> {
public:
    explicit StartPerformanceCmd(int performanceId);

private:
    CommandProgress Starting() override;
    void OnSuccess(const StartOutput& output) override;
    void OnError(int code) override;

    int _id;
};

/// Pays a battle's entry: energy the first time, gems after that.
class StartBattleOfTheBandsPerformanceCmd : public AppFunctionCmd<IdInput, StartOutput> {
public:
    explicit StartBattleOfTheBandsPerformanceCmd(int battleId);

private:
    CommandProgress Starting() override;
    void OnSuccess(const StartOutput& output) override;
    void OnError(int code) override;
    /// Nothing for a battle that the static data lacks.
    std::optional<int> Price() const;

    int _id;
    bool _isRetry;
};

/// Pays gems to go on with a failed concert. They are taken before the call, and stay taken if it fails.
class ResumePerformanceCmd : public AppFunctionCmd<IdInput> {
public:
    explicit ResumePerformanceCmd(int performanceId);

private:
    CommandProgress Starting() override;
    void OnSuccess() override;
    void OnError(int code) override;

    int _id;
    bool _hasPaid = false;
};

/// Reads the balances and the energy's time again. Reports nothing.
class UpdateEnergyInfoCmd : public CmdBase {
public:
    void Execute() override;
};

} // namespace backline
