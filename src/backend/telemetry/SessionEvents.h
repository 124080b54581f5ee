#pragma once

#include "backend/telemetry/EventCmd.h"

namespace backline {

class SendSessionStartEnergyAmountCmd : public EventCmd {
public:
    explicit SendSessionStartEnergyAmountCmd(int energyAmount);
};

class SendSessionStartDailyChestEventCmd : public EventCmd {
public:
    explicit SendSessionStartDailyChestEventCmd(TimeSpan remaining);
};

class SendScreenChangedEventCmd : public EventCmd {
public:
    SendScreenChangedEventCmd(const std::string& previousScene, const std::string& nextScene);
};

/// Takes the cities' positions in the map's list.
class SendWorldMapNodeChangedCmd : public EventCmd {
public:
    SendWorldMapNodeChangedCmd(int currentNode, int previousNode);
};

/// Reports finishing at once, without waiting for the event to arrive.
class SendRatingOptionResultCmd : public CmdBase {
public:
    SendRatingOptionResultCmd(int rating, int option);
    void Execute() override;

private:
    Payload _input;
};

} // namespace backline
