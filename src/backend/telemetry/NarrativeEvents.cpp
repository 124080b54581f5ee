/*
 * Builds the events for a narrative segment: its start, each dialog shown and its completion. All
 * three carry the segment id under sid, which is what ties a dialog or a completion to its start.
 */
#include "backend/telemetry/NarrativeEvents.h"

namespace backline {

SendNarrativeSegmentStartEventCmd::SendNarrativeSegmentStartEventCmd(int segmentId, const std::string& triggerId,
                                                                     int priority, AppLocations appLocations)
    : EventCmd("onNarrativeSegmentStart") {
    // The location goes through Named instead of the plain key and value form that the numbers and
    // strings use; the focused actor below is treated the same way.
    Input("sid", segmentId)("tid", triggerId)("pri", priority).Named("al", appLocations);
}

SendNarrativeDialogShowEventCmd::SendNarrativeDialogShowEventCmd(int segmentId, const std::string& localizationId,
                                                                 const std::string& leftActor,
                                                                 const std::string& rightActor,
                                                                 FocusedCharacter focusedActor)
    : EventCmd("onNarrativeDialogShow") {
    Input("sid", segmentId)("lid", localizationId)("la", leftActor)("ra", rightActor).Named("fa", focusedActor);
}

SendNarrativeSegmentCompleteEventCmd::SendNarrativeSegmentCompleteEventCmd(int segmentId, int dialogCount)
    : EventCmd("onNarrativeSegmentComplete") {
    Input("sid", segmentId)("dc", dialogCount);
}

} // namespace backline
