/*
 * Builds the events that describe graph matching in a concert. Each constructor hands its event
 * name to EventCmd and then puts its arguments under short keys by chained Input calls; the one
 * value not passed in is the entry count, which comes from the local settings. The three events
 * sent during a performance carry both a performance id and the concert id, while the summary
 * carries the concert id alone.
 */
#include "backend/telemetry/GraphMatchingEvents.h"

#include "model/contracts/ILocalSettings.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

// One body serves both ways a concert can end: End picks just the event's name, so the finished
// and the quit event have the same keys. Both powers are ints, and recommendedPower comes first in
// the parameters although it is written last, so swapped arguments would still compile.
template <MatchingEnd End>
MatchingSummaryEventCmd<End>::MatchingSummaryEventCmd(int concertId, int amountOfSuccessfulMatches,
                                                      int amountOfFailedMatches, int amountOfGraphChanges,
                                                      float percentageOfGraphChangesThatLedToSuccess,
                                                      const std::map<int, float>& amountOfTimeSpentOnMultiplierLevels,
                                                      int recommendedPower, int totalPerformersPower)
    : EventCmd(End == MatchingEnd::Finished ? "ConcertPerformance" : "ConcertQuit") {
    // The count is asked for while the command is being built, so ILocalSettings must be
    // resolvable by then.
    Input("ci", concertId)("te", Resolve<ILocalSettings>().NumberOfTimesConcertEntered(concertId));
    Input("sm", amountOfSuccessfulMatches)("fm", amountOfFailedMatches);
    Input("gc", amountOfGraphChanges)("gcm", percentageOfGraphChangesThatLedToSuccess);
    Input("ml", amountOfTimeSpentOnMultiplierLevels);
    Input("tpp", totalPerformersPower)("rpp", recommendedPower);
}

// The constructor's body is visible in this source file alone, so both variants have to be
// instantiated here; a further MatchingEnd value without its own line would fail to link where it
// is used.
template class MatchingSummaryEventCmd<MatchingEnd::Finished>;
template class MatchingSummaryEventCmd<MatchingEnd::Left>;

SendNewTargetGraphEventCmd::SendNewTargetGraphEventCmd(const std::string& uniquePerformanceId, int concertId,
                                                       const TelemetryCurve& target,
                                                       const std::vector<TelemetryCurve>& presentedButtons)
    : EventCmd("newTargetGraphDuringPerformance") {
    Input("uid", uniquePerformanceId)("ci", concertId)("t", target)("pb", presentedButtons);
}

// Repeats the target and the presented buttons under the same keys as SendNewTargetGraphEventCmd,
// so an action can be read without looking up the earlier event.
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
