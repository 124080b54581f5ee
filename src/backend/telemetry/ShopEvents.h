/*
 * Declares the events for the gacha screen and for chests. For a purchase or a chest the caller
 * sends the start event first and then one of the two outcomes, passing the same guid or
 * uniqueChestId to both, since the commands keep no link between them.
 */
#pragma once

#include "backend/telemetry/EventCmd.h"
#include "model/functions/RewardedItem.h"

namespace backline {

class SendGachaScreenEnteredEvent : public EventCmd {
public:
    SendGachaScreenEnteredEvent();
};

class SendGachaCategoryChangedEvent : public EventCmd {
public:
    SendGachaCategoryChangedEvent(int activeCategory, const std::string& ticketId, int ticketCount);
};

// The guid has to be made by the caller and kept until the outcome is known.
class SendGachaPurchaseStartEvent : public EventCmd {
public:
    SendGachaPurchaseStartEvent(int gachaSettingsId, const std::string& ticketId, int ticketCost,
                                const std::string& guid);
};

class SendGachaPurchaseSuccessEvent : public EventCmd {
public:
    SendGachaPurchaseSuccessEvent(const std::vector<RewardedItem>& rewards, int gachaSettingsId,
                                  const std::string& ticketId, int ticketCost, const std::string& guid);
};

// Unlike in the start event, the first int is the error code and the second the settings id; the
// compiler cannot notice if they are swapped.
class SendGachaPurchaseFailEvent : public EventCmd {
public:
    SendGachaPurchaseFailEvent(int errorCode, int gachaSettingsId, const std::string& ticketId, int ticketCost,
                               const std::string& guid);
};

class SendChestOpenStartEventCmd : public EventCmd {
public:
    SendChestOpenStartEventCmd(const std::string& chestId, const std::string& uniqueChestId);
};

class SendChestOpenSuccessEventCmd : public EventCmd {
public:
    SendChestOpenSuccessEventCmd(const std::string& chestId, const std::string& uniqueChestId,
                                 const std::vector<RewardedItem>& rewards);
};

class SendChestOpenFailEventCmd : public EventCmd {
public:
    SendChestOpenFailEventCmd(const std::string& chestId, const std::string& uniqueChestId, const std::string& error);
};

} // namespace backline
