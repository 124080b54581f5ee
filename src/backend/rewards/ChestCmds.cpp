/*
 * Opens the daily chest and draws gachas through backend functions, and brings the player's local
 * data in line with the answer. Each command reports a start event before sending, then a success
 * or a failure event, tied together by a GUID made in its constructor. Granted items are kept in a
 * public field for the caller and written to the inventory by RewardsProcessor.
 */
#include "backend/rewards/ChestCmds.h"

#include "backend/ServerError.h"
#include "backend/engagement/NotificationCmds.h"
#include "backend/rewards/RewardsProcessor.h"
#include "backend/telemetry/ShopEvents.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"

namespace backline {

OpenDailyChestCmd::OpenDailyChestCmd() : _chestInstanceId(NewGuid()) {
    Init("OpenDailyChest");
}

void OpenDailyChestCmd::BeforeSend() {
    RunCmd<SendChestOpenStartEventCmd>(DailyChestId, _chestInstanceId);
}

void OpenDailyChestCmd::OnSuccess(const DailyChestOutput& output) {
    // The time is saved first because SaveRewards announces it to the observers along with the
    // rewards, and because the notification command below reads the chest's remaining time from
    // this inventory.
    AppModel::WriteUser().Inventory().SaveLastDailyChestOpenedTime(output.LastDailyChestOpenedTime);
    OpenChestRewards = output.Rewards;
    RewardsProcessor::SaveRewards(output.Rewards);
    RunCmd<SetDailyChestNotificationCmd>();
    RunCmd<SendChestOpenSuccessEventCmd>(DailyChestId, _chestInstanceId, output.Rewards);
}

void OpenDailyChestCmd::OnError(int code, const std::optional<DailyChestOutput>& output) {
    const std::string message = ShowServerError(code);
    // A refusal can still carry the backend's opening time. No rewards are saved on this path, so
    // the change has to be announced here, and the block ends the write guard before the
    // notification command opens a read guard.
    if (output) {
        const auto user = AppModel::WriteUser();
        user.Inventory().SaveLastDailyChestOpenedTime(output->LastDailyChestOpenedTime);
        user.Inventory().NotifyAboutChanges(InventoryMember::LastDailyChestOpenedTime);
    }
    RunCmd<SetDailyChestNotificationCmd>();
    RunCmd<SendChestOpenFailEventCmd>(DailyChestId, _chestInstanceId, message);
}

OpenGachasCmd::OpenGachasCmd(int gachaId, int gachaCategoryId, std::string gachaTicketId, int ticketInvAmount)
    : _gachaId(gachaId), _gachaCategoryId(gachaCategoryId), _gachaTicketId(std::move(gachaTicketId)),
      _ticketInvAmount(ticketInvAmount), _telemetryEventGuid(NewGuid()) {
    Init("OpenGachas", {gachaId, gachaCategoryId});
}

void OpenGachasCmd::BeforeSend() {
    RunCmd<SendGachaPurchaseStartEvent>(_gachaId, _gachaTicketId, _ticketInvAmount, _telemetryEventGuid);
}

void OpenGachasCmd::OnSuccess(const RewardsOutput& output) {
    // Tickets are spent before the rewards are added, so tickets won in this draw do not pay for
    // it. With 1 held, a cost of 3 and 2 won, the player ends with 2. SaveRewards then announces
    // both changes.
    SpendTickets();
    OpenGachaRewards = output.Rewards;
    RewardsProcessor::SaveRewards(output.Rewards);
    RunCmd<SendGachaPurchaseSuccessEvent>(output.Rewards, _gachaId, _gachaTicketId, _ticketInvAmount,
                                          _telemetryEventGuid);
}

void OpenGachasCmd::OnError(int code) {
    ShowServerError(code);
    RunCmd<SendGachaPurchaseFailEvent>(code, _gachaId, _gachaTicketId, _ticketInvAmount, _telemetryEventGuid);
}

// The backend has accepted the draw, so a working copy that is behind must not cost the player its rewards.
void OpenGachasCmd::SpendTickets() const {
    const auto* offer = FindById(StaticData::Instance().GachaSettings, _gachaId);
    const auto* category = FindById(StaticData::Instance().GachaCategories, _gachaCategoryId);
    if (!offer || !category)
        return;

    const auto user = AppModel::WriteUser();
    // The cost is capped at what the local copy holds: with 2 held and a cost of 5, 2 are taken
    // and the count stops at 0.
    if (const auto* held = user.Inventory().GachaTicketById(category->TicketId))
        user.Inventory().AdjustGachaTicketCount(category->TicketId, -std::min(held->Amount, offer->ActualTicketCost()));
}

} // namespace backline
