/*
 * Ties story dialogues, their messages and their triggers to JSON keys. "tid" in a segment and
 * "id" in a trigger both fill a TriggerId.
 */
#include "model/data/NarrativeData.h"

#include "platform/base/Json.h"

namespace backline {

void NarrativeDialogMessage::MapJson(JsonMap& json) {
    json("lc", LeftCharacter)("rc", RightCharacter)("fc", FocusedCharacter)("did", DialogStringId);
}

void NarrativeDialogSegment::MapJson(JsonMap& json) {
    json("id", SegmentId)("tid", TriggerId)("pr", Priority)("al", AppLocation)("dml", DialogMessageList);
}

void NarrativeTrigger::MapJson(JsonMap& json) {
    json("id", TriggerId)("tt", TriggerType)("td", TriggerData);
}

} // namespace backline
