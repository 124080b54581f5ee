#pragma once

#include "model/contracts/Navigation.h"
#include "model/data/NarrativeData.h"

namespace backline {

/// A story segment that waits for a scene in which it may appear.
class NarrativeQueueItem : public IQueueItem {
public:
    NarrativeQueueItem(NarrativeDialogSegment segment, std::optional<TutorialName> tutorial, int tutorialStep)
        : _segment(std::move(segment)), _tutorial(tutorial), _tutorialStep(tutorialStep) {}

    bool IsAllowedToShow() const override;
    void Show() override;
    int Priority() const override { return _segment.Priority; }

private:
    NarrativeDialogSegment _segment;
    std::optional<TutorialName> _tutorial;
    int _tutorialStep;
};

/// The store's offer, which waits for its scene and for the song-selection tutorial to be done.
class StoreOfferQueueItem : public IQueueItem {
public:
    StoreOfferQueueItem(int priority, GameScene location) : _priority(priority), _location(location) {}

    bool IsAllowedToShow() const override;
    void Show() override;
    int Priority() const override { return _priority; }

    /// Kept for whoever queued the offer; the item itself never calls it.
    std::function<void()> OnDismissItem;

private:
    int _priority;
    GameScene _location;
};

} // namespace backline
