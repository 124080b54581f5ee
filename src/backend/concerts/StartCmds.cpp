/*
 * Charges the player for starting or resuming a concert or a battle, and mirrors the charge in the
 * local inventory. `Starting` looks up the price in the static data and stops the command when it
 * is zero. The two starts take the price in `OnSuccess`, once the backend has agreed, while a
 * resume takes its gems in `Starting`. A start refused for lack of funds runs
 * `UpdateEnergyInfoCmd`, which replaces the local figures with the backend's.
 */
#include "backend/concerts/StartCmds.h"

#include "backend/engagement/NotificationCmds.h"
#include "model/client/GetInventoryCmd.h"
#include "model/client/PlayerDataKeys.h"
#include "model/contracts/ILocalSettings.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/BattleOfTheBands.h"
#include "model/user/Inventory.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {

namespace {

constexpr Logger Log{"StartPerformanceCmd"};

// Gives null for an unknown id, after logging it, so callers check before they read a price.
const PerformanceDescription* FindConcert(int id) {
    const auto* concert = StaticData::Instance().PerformanceById.Find(id);
    if (!concert)
        Log.Error("Cannot find performance with id '{0}' in static data!", id);
    return concert;
}

// The amount and the time are both saved before the notice, so listeners find them in step. The
// time is the reply's, not the device's. The seconds until full energy are asked for last, as they
// should reflect this payment; when none are left, no notification is scheduled.
void SpendEnergy(InventoryWrapper& inventory, int cost, const StartOutput& output) {
    inventory.ReduceEnergyBy(cost);
    inventory.SaveEnergyLastModificationTime(DateTime::FromUnixSeconds(output.LastModificationTime));
    Resolve<ILocalSettings>().RememberSpentEnergy(cost);
    inventory.NotifyAboutChanges(InventoryMember::Currency);
    if (const int seconds = inventory.SecondsLeftTillFullEnergy(); seconds > 0)
        ScheduleNotification(NotificationID::EnergyIsFull, seconds);
}

void SpendGems(InventoryWrapper& inventory, int cost) {
    inventory.SaveGems(inventory.Currency().Gems - cost);
    inventory.NotifyAboutChanges(InventoryMember::Currency);
}

// `NotEnoughEnergy` stands for a lack of either currency here, so the flag only picks the wording
// of the log. With other codes the local figures are left as they are, without a new read.
void HandleRefusedStart(int code, bool isPaidInGems) {
    if (FunctionCode{code} != FunctionCode::NotEnoughEnergy)
        return Log.Error("Cannot start performance due to server error: {}", code);

    Log.Error(isPaidInGems ? "Cannot start performance as there is not enough gems!"
                           : "Cannot start performance as there is not enough energy!");
    RunCmd<UpdateEnergyInfoCmd>();
}

} // namespace

StartPerformanceCmd::StartPerformanceCmd(int performanceId) : _id(performanceId) {
    Init("StartPerformance", {performanceId});
}

// Only a known cost of 0 stops the command. A concert that the static data lacks still goes to the
// backend, and `OnSuccess` then finds no cost and takes nothing.
CommandProgress StartPerformanceCmd::Starting() {
    const auto* concert = FindConcert(_id);
    return concert && concert->EnergyCost == 0 ? CommandProgress::Stop : CommandProgress::Proceed;
}

void StartPerformanceCmd::OnSuccess(const StartOutput& output) {
    if (const auto* concert = FindConcert(_id); concert && concert->EnergyCost != 0)
        SpendEnergy(AppModel::WriteUser().Inventory(), concert->EnergyCost, output);
}

void StartPerformanceCmd::OnError(int code) {
    HandleRefusedStart(code, false);
}

// Whether this is a retry is settled once, here. `OnSuccess` saves the very progress that this
// looks for, so asking again later could turn an energy price into a gem price within the same
// command.
StartBattleOfTheBandsPerformanceCmd::StartBattleOfTheBandsPerformanceCmd(int battleId)
    : _id(battleId), _isRetry(AppModel::ReadUser().BattleOfTheBands().HasBattleProgress(battleId)) {
    Init("StartBattleOfTheBandsPerformance", {battleId});
}

// The number alone does not tell its currency; `_isRetry` does. A battle that costs 5 energy and
// 20 gems gives 5 on the first start and 20 after that.
std::optional<int> StartBattleOfTheBandsPerformanceCmd::Price() const {
    const auto* battle = FindById(StaticData::Instance().BattleOfTheBandsScoringDataList, _id);
    if (!battle)
        return std::nullopt;
    return _isRetry ? battle->HardCurrencyRetryCost : battle->EnergyCost;
}

CommandProgress StartBattleOfTheBandsPerformanceCmd::Starting() {
    if (!Price())
        Log.Error("Cannot find battle data with id '{0}' in static data!", _id);
    // An empty price does not equal 0, so an unknown battle proceeds to the call, just as an
    // unknown concert does.
    return Price() == 0 ? CommandProgress::Stop : CommandProgress::Proceed;
}

void StartBattleOfTheBandsPerformanceCmd::OnSuccess(const StartOutput& output) {
    const auto price = Price();
    if (!price)
        return Log.Error("Cannot find battle with id '{0}' in static data!", _id);
    if (price == 0)
        return;

    const auto user = AppModel::WriteUser();
    if (_isRetry)
        SpendGems(user.Inventory(), *price);
    else
        SpendEnergy(user.Inventory(), *price, output);
    // The entry makes the next start a retry. The best score stands, as on the server, even if this run is given up.
    user.BattleOfTheBands().SaveBattleProgress(_id, user.BattleOfTheBands().GetBattleScore(_id));
    // The spending helpers announce only the currency, so the new entry needs a notice of its own.
    user.BattleOfTheBands().NotifyAboutChanges(BattleOfTheBandsMember::BattleProgress);
}

void StartBattleOfTheBandsPerformanceCmd::OnError(int code) {
    HandleRefusedStart(code, _isRetry);
}

ResumePerformanceCmd::ResumePerformanceCmd(int performanceId) : _id(performanceId) {
    Init("ResumePerformance", {performanceId});
}

// Unlike the two starts, an unknown concert ends here without a call. `std::exchange` sets
// `_hasPaid` and hands back its old value, so the first pass takes the gems and a later one goes
// straight to the call.
CommandProgress ResumePerformanceCmd::Starting() {
    const auto* concert = FindConcert(_id);
    if (!concert)
        return CommandProgress::Stop;
    // A negative price counts as free too; passed on to `SpendGems`, it would add gems instead of
    // taking them.
    if (concert->HardCurrencyRetryCost <= 0) {
        Log.Info("Gem cost is zero, so skipping server call.");
        return CommandProgress::Stop;
    }

    // A retry comes through here again.
    if (!std::exchange(_hasPaid, true))
        SpendGems(AppModel::WriteUser().Inventory(), concert->HardCurrencyRetryCost);
    return CommandProgress::Proceed;
}

void ResumePerformanceCmd::OnSuccess() {
    Log.Info("Retry performance success");
}

void ResumePerformanceCmd::OnError(int code) {
    Log.Error("Cannot retry performance due to server error: {}", code);
}

// The time is requested whatever comes of `GetInventoryCmd`, whose outcome is not looked at here.
void UpdateEnergyInfoCmd::Execute() {
    RunCmd<GetInventoryCmd>();

    // An entry that is missing and one that does not parse both end as an empty `seconds`, and the
    // earliest date is saved for them. The notice goes out in either case.
    const auto saveTime = [](const GetUserDataResult& result) {
        const auto entry = result.Data.find(PlayerDataKey::LastModificationTimeForEnergy);
        const auto seconds = entry == result.Data.end() ? std::nullopt : ParseNumber<std::int64_t>(entry->second.Value);
        const auto user = AppModel::WriteUser();
        user.Inventory().SaveEnergyLastModificationTime(seconds ? DateTime::FromUnixSeconds(*seconds)
                                                                : DateTime::Min());
        user.Inventory().NotifyAboutChanges(InventoryMember::Currency);
    };
    // Neither callback captures anything, so the reply may arrive after this command is gone.
    PlayFabClientAPI::GetUserReadOnlyData(
        {{PlayerDataKey::LastModificationTimeForEnergy}}, saveTime,
        [](const PlayFabError& error) { Log.Error("Cannot update energy info. {}", error.ErrorMessage); });
}

} // namespace backline
