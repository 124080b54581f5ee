#pragma once

#include "backend/telemetry/EventCmd.h"

namespace backline {

struct TelemetryCurve {
    std::vector<int> TopBumps;
    std::vector<int> BottomBumps;

    void MapJson(JsonMap& json) { json("TopBumps", TopBumps)("BottomBumps", BottomBumps); }
};

/// How a concert went, whether it was finished or left.
class MatchingSummaryEventCmd : public EventCmd {
public:
    struct Summary {
        int AmountOfSuccessfulMatches = 0;
        int AmountOfFailedMatches = 0;
        int AmountOfGraphChanges = 0;
        float PercentageOfGraphChangesThatLedToSuccessfulMatch = 0;
        std::map<int, float> AmountOfTimeSpentOnMultiplierLevels;
        int RecommendedPlayerPower = 0;
        int TotalPlayerPower = 0;
    };

protected:
    MatchingSummaryEventCmd(std::string name, int concertId, const Summary& summary);
};

class SendConcertPerformanceEventCmd : public MatchingSummaryEventCmd {
public:
    SendConcertPerformanceEventCmd(int concertId, const Summary& summary)
        : MatchingSummaryEventCmd("ConcertPerformance", concertId, summary) {}
};

class SendConcertQuitEventCmd : public MatchingSummaryEventCmd {
public:
    SendConcertQuitEventCmd(int concertId, const Summary& summary)
        : MatchingSummaryEventCmd("ConcertQuit", concertId, summary) {}
};

class SendNewTargetGraphEventCmd : public EventCmd {
public:
    SendNewTargetGraphEventCmd(const std::string& uniquePerformanceId, int concertId, const TelemetryCurve& target,
                               const std::vector<TelemetryCurve>& presentedButtons);
};

class SendPlayerActionPerformanceEventCmd : public EventCmd {
public:
    SendPlayerActionPerformanceEventCmd(const std::string& uniquePerformanceId, int concertId,
                                        const TelemetryCurve& target, const TelemetryCurve& playerGraph,
                                        const std::vector<TelemetryCurve>& presentedButtons,
                                        const std::vector<bool>& buttonStatus, const std::map<int, bool>& changes);
};

class SendSuccessDuringPerformanceEventCmd : public EventCmd {
public:
    SendSuccessDuringPerformanceEventCmd(const std::string& uniquePerformanceId, int concertId,
                                         const TelemetryCurve& target, const std::vector<TelemetryCurve>& solution,
                                         int amountOfChanges);
};

} // namespace backline
