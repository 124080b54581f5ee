/*
 * Changes the player's completed narrative segments in the user model and then uploads them as
 * JSON under a single player data key. The changing commands pass nothing to the upload, which
 * reads the segments from the local settings when it runs, so the change has to come first.
 */
#include "backend/engagement/NarrativeProgressCmds.h"

#include "backend/telemetry/NarrativeEvents.h"
#include "model/client/PlayerDataKeys.h"
#include "model/contracts/ILocalSettings.h"
#include "model/user/AppModel.h"
#include "model/user/Narrative.h"
#include "platform/base/Json.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

void SetNarrativeDataOnPlayFab::Execute() {
    // The whole list goes up each time, so a later upload makes up for one that failed.
    Write(PlayerDataKey::CompletedNarrativeIdList, ToJson(Resolve<ILocalSettings>().CompletedNarrativeSegments()),
          "Successfully updated narrative data", "Cannot update narrative data.");
}

void MarkNarrativeSegmentAsCompletedCmd::Execute() {
    RunCmd<SendNarrativeSegmentCompleteEventCmd>(_segmentId, _dialogMessageCount);
    AppModel::WriteUser().Narrative().MarkNarrativeSegmentAsComplete(_segmentId);
    RunCmd<SetNarrativeDataOnPlayFab>();
}

void UnmarkNarrativeSegmentAsCompletedCmd::Execute() {
    AppModel::WriteUser().Narrative().UnmarkNarrativeSegmentAsComplete(_segmentId);
    RunCmd<SetNarrativeDataOnPlayFab>();
}

void ResetNarrativeSegmentsCmd::Execute() {
    AppModel::WriteUser().Narrative().ResetNarrativeProgress();
    RunCmd<SetNarrativeDataOnPlayFab>();
}

} // namespace backline
