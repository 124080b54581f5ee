/*
 * Plays queued upgrade elements one by one and then returns to the sequence's own timeline. A
 * setter fills `Items`, and `Prepare` queues those same view models and returns the starter that
 * fires the timeline.
 */
#include "screens/performers/UpgradeSequences.h"

namespace backline {

using Starter = PerformerUpgradeSequenceBaseViewModel::Starter;

BACKLINE_MEMBERS(PerformerUpgradeSequenceBaseViewModel, PlayUpgradeSequence, StopTimeline, PlayNextSequence,
                 SkipAnimation);
BACKLINE_MEMBERS(PerformerStatsUpgradeSequenceViewModel, OriginalTotalPower, TotalPower, Items);
BACKLINE_MEMBERS(PerformerGenreUpgradeSequenceViewModel, Items);
BACKLINE_MEMBERS(PerformerGenreUnlockSequenceViewModel, Items);
BACKLINE_MEMBERS(PerformerSlotUnlockSequenceViewModel, Items);

void PerformerUpgradeSequenceBaseViewModel::PlayNextSequence() {
    // With two elements queued, the first two calls play them and the third fires the timeline.
    if (_queue.empty())
        return PlaySequence();
    // Taken off the queue before it plays, so a call that comes back from `Play` finds the next
    // element.
    const auto element = std::move(_queue.front());
    _queue.pop_front();
    element->Play();
}

void PerformerUpgradeSequenceBaseViewModel::SkipAnimation() {
    StopTimeline.Set();
    // With the queue empty, a later `PlayNextSequence` goes straight to the timeline.
    _queue.clear();
}

Starter PerformerUpgradeSequenceBaseViewModel::Prepare(ViewModelSpan elements) {
    _queue.clear();
    // The cast is unchecked, so callers must pass upgrade elements only.
    for (const auto& element : elements)
        _queue.push_back(std::static_pointer_cast<PerformerUpgradeElementBaseViewModel>(element));
    return Guard([this] { PlaySequence(); });
}

Starter PerformerStatsUpgradeSequenceViewModel::SetStatSequence(const Performer& performer, int originalLevel,
                                                                std::span<const StatUpgradeData> stats) {
    OriginalTotalPower.Set(performer.TotalPowerForLevel(originalLevel));
    TotalPower.Set(performer.TotalPowerForLevel(originalLevel + 1));
    Items.Set(stats);
    // Runs even without stats, because it also clears what an earlier call queued.
    const Starter start = Prepare(Items.Items());
    return stats.empty() ? nullptr : start;
}

Starter
PerformerGenreUpgradeSequenceViewModel::SetGenreUpgradeSequence(const Performer&, int,
                                                                std::span<const PerformerGenreUpgradeData> genres) {
    if (genres.empty()) {
        Prepare();
        return nullptr;
    }
    Items.Set(genres);
    return Prepare(Items.Items());
}

} // namespace backline
