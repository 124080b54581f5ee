/*
 * Lets a queued story segment or store offer appear just in the scene it was queued for. Both turn
 * the active scene's name into an enum value; a segment tests it against a set of flags, an offer
 * against a single scene.
 */
#include "model/narrative/QueueItems.h"

#include "core/helpers/EnumHelper.h"
#include "model/narrative/NarrativeCmds.h"
#include "model/user/AppModel.h"
#include "model/user/Narrative.h"
#include "model/user/Tutorial.h"
#include "platform/base/ServiceContainer.h"
#include "platform/scene/Scenes.h"

namespace backline {

bool NarrativeQueueItem::IsAllowedToShow() const {
    return HasFlag(_segment.AppLocation, Enum<AppLocations>::Get(Scenes::ActiveName()));
}

// A completed segment passes its turn on by requesting the next item, or the queue would wait on a
// form that never opens. Tutorial segments skip that check and can show again.
void NarrativeQueueItem::Show() {
    // Several concerts share a trigger, so a segment can be in the queue more than once.
    if (!_tutorial && AppModel::ReadUser().Narrative().IsNarrativeSegmentCompleted(_segment.SegmentId))
        return Resolve<IFormQueue>().RequestNext();
    RunCmd<ShowNarrativeSegmentCmd>(_segment, _tutorial, _tutorialStep);
}

bool StoreOfferQueueItem::IsAllowedToShow() const {
    return Enum<GameScene>::Get(Scenes::ActiveName()) == _location &&
           AppModel::ReadUser().Tutorial().IsCompleted(TutorialName::SongSelect);
}

void StoreOfferQueueItem::Show() {
    Resolve<IForms>().Open(FormType::StoreOfferForm);
}

} // namespace backline
