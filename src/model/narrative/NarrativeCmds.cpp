#include "model/narrative/NarrativeCmds.h"

#include "model/data/StaticData.h"
#include "model/narrative/QueueItems.h"
#include "model/user/AppModel.h"
#include "model/user/Narrative.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

void RequestQueueNarrativeCmd::Execute() {
    Notifier.OnStarting();
    if (const auto* segment = StaticData::Instance().NarrativeSegmentByTriggerId.Find(_triggerId)) {
        const bool isSeen = AppModel::ReadUser().Narrative().IsNarrativeSegmentCompleted(segment->SegmentId);
        if (_tutorial || !isSeen)
            Resolve<IFormQueue>().AddToQueue(std::make_shared<NarrativeQueueItem>(*segment, _tutorial, _tutorialStep));
    }
    Succeed();
}

void ShowNarrativeSegmentCmd::Execute() {
    Resolve<IMultiCharacterDialogs>().ShowCharacterDialogSegment(_segment, _tutorial, _tutorialStep);
}

} // namespace backline
