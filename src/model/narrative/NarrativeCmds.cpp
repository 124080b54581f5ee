/*
 * Brings story segments to the player, either through the form queue or directly as a dialogue. A
 * queue request finds its segment by trigger id twice: on construction, to note whether it has
 * been seen, and on execution, to build the queue item.
 */
#include "model/narrative/NarrativeCmds.h"

#include "model/data/StaticData.h"
#include "model/narrative/QueueItems.h"
#include "model/user/AppModel.h"
#include "model/user/Narrative.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

// The temporary read guard lasts until the other constructor has returned. A caller who already
// holds a guard passes it to that one instead.
RequestQueueNarrativeCmd::RequestQueueNarrativeCmd(std::string triggerId, std::optional<TutorialName> tutorial,
                                                   int tutorialStep)
    : RequestQueueNarrativeCmd(AppModel::ReadUser(), std::move(triggerId), tutorial, tutorialStep) {}

RequestQueueNarrativeCmd::RequestQueueNarrativeCmd(const UserReadGuard& user, std::string triggerId,
                                                   std::optional<TutorialName> tutorial, int tutorialStep)
    : _triggerId(std::move(triggerId)), _tutorial(tutorial), _tutorialStep(tutorialStep) {
    // A trigger without a segment leaves _isSeen false, which does no harm: Execute finds no
    // segment either, queues nothing and still succeeds.
    if (const auto* segment = StaticData::Instance().NarrativeSegmentByTriggerId.Find(_triggerId))
        _isSeen = user.Narrative().IsNarrativeSegmentCompleted(segment->SegmentId);
}

void RequestQueueNarrativeCmd::Execute() {
    Notifier.OnStarting();
    if (const auto* segment = StaticData::Instance().NarrativeSegmentByTriggerId.Find(_triggerId)) {
        // The flag dates from construction, so what happens to the segment between then and now
        // does not change the decision.
        if (_tutorial || !_isSeen)
            Resolve<IFormQueue>().AddToQueue(std::make_shared<NarrativeQueueItem>(*segment, _tutorial, _tutorialStep));
    }
    Succeed();
}

void ShowNarrativeSegmentCmd::Execute() {
    Resolve<IMultiCharacterDialogs>().ShowCharacterDialogSegment(_segment, _tutorial, _tutorialStep);
}

} // namespace backline
