/*
 * Opens the daily chest and the gacha offers. Both functions check that the player may open them,
 * and record or charge it, before they grant anything. A refusal can come after a change, as with
 * a one-time offer that is marked as spent before its tickets are taken, and relies on the change
 * being dropped.
 */
#include "model/client/PlayerDataKeys.h"
#include "model/rules/EnergyRules.h"
#include "model/rules/KnownIds.h"
#include "platform/base/Ranges.h"
#include "server/functions/Functions.h"

namespace backline::server {

namespace {

using enum FunctionCode;

// Missing or unreadable progress counts as a tutorial not completed.
bool HasCompleted(const Player& player, TutorialName tutorial) {
    const auto progress = player.Data.find(PlayerDataKey::FtueProgress);
    if (progress == player.Data.end())
        return false;
    const auto completed = TryFromJson<std::set<TutorialName>>(progress->second);
    return completed && completed->contains(tutorial);
}

/// The offer whose container is opened. The client writes its own tutorial progress, so a stand-in serves only once.
const GachaSetting& TakeSource(Call& call, const GachaSetting& offer) {
    for (const auto& standIn : call.Data.Static.GachaTutorialSettings) {
        if (standIn.ReplacedGachaId == offer.Id && !HasCompleted(call.Caller, standIn.TutorialName) &&
            call.Caller.SpentDraws.insert(standIn.SourceGachaId).second)
            return Functions::Known(FindById(call.Data.Static.GachaSettings, standIn.SourceGachaId));
    }
    return offer;
}

} // namespace

DailyChestOutput Functions::OpenDailyChest(Call& call, const EmptyRecord&) {
    // A reference, so the assignment below restarts the wait in the player's own record.
    std::int64_t& openedAt = call.Caller.DailyChestTime;
    // The refusal carries the stored time, from which the client can correct its countdown.
    if (DailyChestRules::RemainingSeconds(openedAt, call.Now) > 0)
        throw FunctionRefusal{NotNow, ToJson(DailyChestOutput{openedAt})};

    openedAt = call.Now.UnixSeconds();
    return {openedAt, call.Owned().Grant(KnownIds::DailyChest)};
}

RewardsOutput Functions::OpenGachas(Call& call, const GachaInput& input) {
    const auto& category = Known(FindById(call.Data.Static.GachaCategories, input.GachaCategoryId));
    const auto& offer = Known(FindById(call.Data.Static.GachaSettings, input.GachaId));
    // The category decides which ticket is paid, so the offer must belong to it.
    Require(Contains(category.GachaSettingsList, offer.Id), InvalidInput);
    Require(category.Enabled, NotNow);
    // The insert both tests and marks the offer: a second attempt finds the id there and is
    // refused.
    Require(!offer.IsOneTimePurchase || call.Caller.SpentDraws.insert(offer.Id).second, NotNow);
    Require(call.Owned().TryTake(category.TicketId, offer.ActualTicketCost()), CannotPay);

    const GachaSetting& source = TakeSource(call, offer);
    // The price was that of the offer asked for; the container and the count are those of its
    // source.
    return {call.Owned().Grant(source.ContainerId, source.GachaCount)};
}

} // namespace backline::server
