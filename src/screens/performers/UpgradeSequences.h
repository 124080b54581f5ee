#pragma once

#include "model/band/Performer.h"
#include "screens/performers/UpgradeElements.h"

#include <deque>

// The stages in which a level's gains can be presented. A level raises nothing but power, which the details form
// celebrates by itself, so no screen shows these and no rule supplies their records.

namespace backline {

/// Its timeline pauses to call `PlayNextSequence`, as does each element when it is done, until none is left.
class PerformerUpgradeSequenceBaseViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    /// Starts the sequence; empty when there is nothing to show.
    using Starter = std::function<void()>;

    TriggerProperty PlayUpgradeSequence;
    TriggerProperty StopTimeline;

    /// Plays the next element, or after the last resumes the sequence's own timeline.
    void PlayNextSequence();
    virtual void SkipAnimation();

protected:
    void PlaySequence() { PlayUpgradeSequence.Set(); }
    /// Replaces the queue with these elements.
    Starter Prepare(ViewModelSpan elements = {});

private:
    std::deque<std::shared_ptr<PerformerUpgradeElementBaseViewModel>> _queue;
};

template <class Element>
class PerformerUpgradeSequence : public PerformerUpgradeSequenceBaseViewModel {
public:
    ObservableList<Element> Items;

    void SkipAnimation() override {
        for (const auto& item : Items.ToVector())
            item->SkipAnimation();
        PerformerUpgradeSequenceBaseViewModel::SkipAnimation();
    }
};

class PerformerStatsUpgradeSequenceViewModel : public PerformerUpgradeSequence<PerformerStatUpgradeViewModel> {
    BACKLINE_TYPE(PerformerUpgradeSequenceBaseViewModel);

public:
    IntProperty OriginalTotalPower;
    IntProperty TotalPower;

    Starter SetStatSequence(const Performer& performer, int originalLevel, std::span<const StatUpgradeData> stats = {});
};

class PerformerGenreUpgradeSequenceViewModel : public PerformerUpgradeSequence<PerformerGenreUpgradeViewModel> {
    BACKLINE_TYPE(PerformerUpgradeSequenceBaseViewModel);

public:
    Starter SetGenreUpgradeSequence(const Performer& performer, int originalLevel,
                                    std::span<const PerformerGenreUpgradeData> genres = {});
};

class PerformerGenreUnlockSequenceViewModel : public PerformerUpgradeSequence<PerformerGenreUnlockViewModel> {
    BACKLINE_TYPE(PerformerUpgradeSequenceBaseViewModel);

public:
    Starter SetGenreUnlockSequence(const Performer&, int /*originalLevel*/) { return Prepare(); }
};

class PerformerSlotUnlockSequenceViewModel : public PerformerUpgradeSequence<PerformerSlotUnlockViewModel> {
    BACKLINE_TYPE(PerformerUpgradeSequenceBaseViewModel);

public:
    Starter SetSlotUnlockSequence(const Performer&, int /*originalLevel*/) { return Prepare(); }
};

} // namespace backline
