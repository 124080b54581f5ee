/*
 * Declares the three events that follow a narrative segment from start to completion, each filled
 * entirely by its constructor.
 */
#pragma once

#include "backend/telemetry/EventCmd.h"
#include "model/data/NarrativeData.h"

namespace backline {

class SendNarrativeSegmentStartEventCmd : public EventCmd {
public:
    SendNarrativeSegmentStartEventCmd(int segmentId, const std::string& triggerId, int priority,
                                      AppLocations appLocations);
};

class SendNarrativeDialogShowEventCmd : public EventCmd {
public:
    SendNarrativeDialogShowEventCmd(int segmentId, const std::string& localizationId, const std::string& leftActor,
                                    const std::string& rightActor, FocusedCharacter focusedActor);
};

// The caller supplies dialogCount; nothing here counts the SendNarrativeDialogShowEventCmd events
// that were sent for the segment.
class SendNarrativeSegmentCompleteEventCmd : public EventCmd {
public:
    SendNarrativeSegmentCompleteEventCmd(int segmentId, int dialogCount);
};

} // namespace backline
