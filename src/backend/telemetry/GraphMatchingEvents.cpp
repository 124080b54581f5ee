#include "backend/telemetry/GraphMatchingEvents.h"

#include "model/contracts/ILocalSettings.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

MatchingSummaryEventCmd::MatchingSummaryEventCmd(std::string name, int concertId, const Summary& summary)
    : EventCmd(std::move(name)) {
    Input("ci", concertId)("te", Resolve<ILocalSettings>().NumberOfTimesConcertEntered(concertId));
    Input("sm", summary.AmountOfSuccessfulMatches)("fm", summary.AmountOfFailedMatches);
    Input("gc", summary.AmountOfGraphChanges)("gcm", summary.PercentageOfGraphChangesThatLedToSuccessfulMatch);
    Input("ml", summary.AmountOfTimeSpentOnMultiplierLevels);
    Input("tpp", summary.TotalPlayerPower)("rpp", summary.RecommendedPlayerPower);
}

SendNewTargetGraphEventCmd::SendNewTargetGraphEventCmd(const std::string& uniquePerformanceId, int concertId,
                                                       const TelemetryCurve& target,
                                                       const std::vector<TelemetryCurve>& presentedButtons)
    : EventCmd("newTargetGraphDuringPerformance") {
    Input("uid", uniquePerformanceId)("ci", concertId)("t", target)("pb", presentedButtons);
}

SendPlayerActionPerformanceEventCmd::SendPlayerActionPerformanceEventCmd(
    const std::string& uniquePerformanceId, int concertId, const TelemetryCurve& target,
    const TelemetryCurve& playerGraph, const std::vector<TelemetryCurve>& presentedButtons,
    const std::vector<bool>& buttonStatus, const std::map<int, bool>& changes)
    : EventCmd("playerActionDuringPerformance") {
    Input("uid", uniquePerformanceId)("ci", concertId)("t", target)("p", playerGraph);
    Input("pb", presentedButtons)("bs", buttonStatus)("c", changes);
}

SendSuccessDuringPerformanceEventCmd::SendSuccessDuringPerformanceEventCmd(const std::string& uniquePerformanceId,
                                                                           int concertId, const TelemetryCurve& target,
                                                                           const std::vector<TelemetryCurve>& solution,
                                                                           int amountOfChanges)
    : EventCmd("successfulMatchDuringPerformance") {
    Input("uid", uniquePerformanceId)("ci", concertId)("t", target)("s", solution)("ac", amountOfChanges);
}

} // namespace backline
