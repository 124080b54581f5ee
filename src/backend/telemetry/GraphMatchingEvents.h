/*
 * Declares the events for a concert's graph matching and the curve type they share. A summary
 * closes the concert in one of two variants, while the other three events report a new target, a
 * player's action and a success along the way. The work is done in the constructors, so a command
 * is complete once built and has no setters to call before it is run.
 */
#pragma once

#include "backend/telemetry/EventCmd.h"

namespace backline {

// The JSON form of one graph, used alike for targets, player graphs, buttons and solutions.
// MapJson writes the full member names as keys, unlike the short keys of the events that contain
// it.
struct TelemetryCurve {
    std::vector<int> TopBumps;
    std::vector<int> BottomBumps;

    void MapJson(JsonMap& json) { json("TopBumps", TopBumps)("BottomBumps", BottomBumps); }
};

// Serves as a template argument, not as a runtime value: a caller picks the ending by using one of
// the two aliases below.
enum class MatchingEnd { Finished, Left };

/// How a concert went.
template <MatchingEnd End>
class MatchingSummaryEventCmd : public EventCmd {
public:
    MatchingSummaryEventCmd(int concertId, int amountOfSuccessfulMatches, int amountOfFailedMatches,
                            int amountOfGraphChanges, float percentageOfGraphChangesThatLedToSuccess,
                            const std::map<int, float>& amountOfTimeSpentOnMultiplierLevels, int recommendedPower,
                            int totalPerformersPower);
};

using SendConcertPerformanceEventCmd = MatchingSummaryEventCmd<MatchingEnd::Finished>;
using SendConcertQuitEventCmd = MatchingSummaryEventCmd<MatchingEnd::Left>;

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
