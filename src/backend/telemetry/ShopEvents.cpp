/*
 * Builds the events for gacha draws and chest openings. Each purchase or opening has a start event
 * and then a success or a fail event, and the three share a guid by which they can be matched.
 * Gacha rewards are first turned into payloads by DescribeDraw, which also shows what a duplicate
 * became, while chest rewards are passed to Input as they are.
 */
#include "backend/telemetry/ShopEvents.h"

namespace backline {

namespace {

// Calls itself for a duplicate and nests the reward given in its place under dr. A duplicate of
// item A with amount 1 that turns into 50 of item B gives rid A, amt 1 and a dr holding rid B, amt
// 50. The recursion ends at the first reward that is not a duplicate, and that one has no dr key.
Payload DescribeDraw(const RewardedItem& reward) {
    Payload draw;
    draw("rid", reward.PlayFabItemId)("amt", reward.Amount);
    if (reward.IsDuplicate())
        draw("dr", DescribeDraw(reward.GetFinalReward()));
    return draw;
}

} // namespace

SendGachaScreenEnteredEvent::SendGachaScreenEnteredEvent() : EventCmd("GachaScreenEntered") {}

SendGachaCategoryChangedEvent::SendGachaCategoryChangedEvent(int activeCategory, const std::string& ticketId,
                                                             int ticketCount)
    : EventCmd("GachaCategoryChanged") {
    // Here num is the number of tickets passed as ticketCount; in the purchase events below the
    // same key holds the ticket cost.
    Input("ac", activeCategory)("tid", ticketId)("num", ticketCount);
}

SendGachaPurchaseStartEvent::SendGachaPurchaseStartEvent(int gachaSettingsId, const std::string& ticketId,
                                                         int ticketCost, const std::string& guid)
    : EventCmd("GachaPurchaseStart") {
    Input("gid", gachaSettingsId)("tid", ticketId)("num", ticketCost)("guid", guid);
}

SendGachaPurchaseSuccessEvent::SendGachaPurchaseSuccessEvent(const std::vector<RewardedItem>& rewards,
                                                             int gachaSettingsId, const std::string& ticketId,
                                                             int ticketCost, const std::string& guid)
    : EventCmd("GachaReceivedSuccess") {
    Input("gid", gachaSettingsId)("tid", ticketId)("num", ticketCost)("guid", guid);
    // Both success events use the key rl, but the entries here have the shape made by
    // DescribeDraw, so a reader of the events must tell them apart by event name.
    Input("rl", PayloadsOf(rewards, DescribeDraw));
}

SendGachaPurchaseFailEvent::SendGachaPurchaseFailEvent(int errorCode, int gachaSettingsId, const std::string& ticketId,
                                                       int ticketCost, const std::string& guid)
    : EventCmd("GachaReceivedFail") {
    // The error under er is a number here and a string in the chest's fail event.
    Input("gid", gachaSettingsId)("tid", ticketId)("num", ticketCost)("guid", guid)("er", errorCode);
}

SendChestOpenStartEventCmd::SendChestOpenStartEventCmd(const std::string& chestId, const std::string& uniqueChestId)
    : EventCmd("onChestOpenStart") {
    Input("cid", chestId)("guid", uniqueChestId);
}

SendChestOpenSuccessEventCmd::SendChestOpenSuccessEventCmd(const std::string& chestId, const std::string& uniqueChestId,
                                                           const std::vector<RewardedItem>& rewards)
    : EventCmd("onChestOpenSuccess") {
    Input("cid", chestId)("guid", uniqueChestId)("rl", rewards);
}

SendChestOpenFailEventCmd::SendChestOpenFailEventCmd(const std::string& chestId, const std::string& uniqueChestId,
                                                     const std::string& error)
    : EventCmd("onChestOpenFail") {
    Input("cid", chestId)("guid", uniqueChestId)("er", error);
}

} // namespace backline
