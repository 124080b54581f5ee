#pragma once

#include "model/client/AppFunctionCmd.h"
#include "model/functions/FunctionRecords.h"
#include "model/rules/KnownIds.h"

namespace backline {

class OpenDailyChestCmd : public AppFunctionCmd<EmptyInput, DailyChestOutput> {
public:
    static constexpr const char* DailyChestId = KnownIds::DailyChest;

    OpenDailyChestCmd();

    /// Empty until the chest has opened.
    std::vector<RewardedItem> OpenChestRewards;

private:
    void BeforeSend() override;
    void OnSuccess(const DailyChestOutput& output) override;
    void OnError(int code, const std::optional<DailyChestOutput>& output) override;

    std::string _chestInstanceId;
};

class OpenGachasCmd : public AppFunctionCmd<GachaInput, RewardsOutput> {
public:
    /// The ticket, and how many of it the player holds, serve only the telemetry.
    OpenGachasCmd(int gachaId, int gachaCategoryId, std::string gachaTicketId, int ticketInvAmount);

    /// Empty until the draw has succeeded.
    std::vector<RewardedItem> OpenGachaRewards;

private:
    void BeforeSend() override;
    void OnSuccess(const RewardsOutput& output) override;
    void OnError(int code) override;
    void SpendTickets() const;

    int _gachaId;
    int _gachaCategoryId;
    std::string _gachaTicketId;
    int _ticketInvAmount;
    std::string _telemetryEventGuid;
};

} // namespace backline
