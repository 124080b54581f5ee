#pragma once

#include "model/data/Enums.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

enum class StatTypes { Harmony, Melody, Rhythm, Lyrics };
enum class GenreSlotState { Open, Unlocking, Locked };

struct StatUpgradeData {
    /// The stat's new value.
    int Number = 0;
    StatTypes Type{};
    std::function<void()> AnimationCompleteCallback;
};

struct PerformerGenreUpgradeData {
    SongSubGenre Genre{};
    std::function<void()> AnimationCompleteCallback;
};
using PerformerGenreUnlockData = PerformerGenreUpgradeData;

/// One thing that a level brings. Its view plays a timeline of its own, and calls `AnimationDone` at the end.
class PerformerUpgradeElementBaseViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    TriggerProperty PlayTimeline;
    BoolProperty AlphaReset;
    TriggerProperty StopTimeline;

    void Play() { PlayTimeline.Set(); }
    void SkipAnimation() { StopTimeline.Set(); }
    void AnimationDone() const;

protected:
    void Reset(std::function<void()> animationComplete);

private:
    std::function<void()> _animationComplete;
};

class PerformerStatUpgradeViewModel : public PerformerUpgradeElementBaseViewModel {
    BACKLINE_TYPE(PerformerUpgradeElementBaseViewModel);

public:
    IntProperty StatNumber;
    IntProperty StatType;

    void Set(const StatUpgradeData& data);
};

/// An element about a genre. Performers have no qualities or slots, so those of its subclasses keep their defaults.
class PerformerGenreElementViewModel : public PerformerUpgradeElementBaseViewModel {
    BACKLINE_TYPE(PerformerUpgradeElementBaseViewModel);

public:
    IntProperty GenreFamily;
    IntProperty Genre;
    /// The genre and what happened to it.
    StringProperty GenreName;

protected:
    void Show(const PerformerGenreUpgradeData& data, std::string_view eventKey);
};

class PerformerGenreUnlockViewModel : public PerformerGenreElementViewModel {
    BACKLINE_TYPE(PerformerGenreElementViewModel);

public:
    IntProperty Quality;

    void Set(const PerformerGenreUnlockData& data) { Show(data, "BM_Unlocked"); }
};

class PerformerGenreUpgradeViewModel : public PerformerGenreElementViewModel {
    BACKLINE_TYPE(PerformerGenreElementViewModel);

public:
    IntProperty OldQuality;
    IntProperty NewQuality;

    void Set(const PerformerGenreUpgradeData& data) { Show(data, "BM_Upgraded"); }
};

class PerformerSlotUnlockViewModel : public PerformerGenreElementViewModel {
    BACKLINE_TYPE(PerformerGenreElementViewModel);

public:
    IntProperty Quality;
    /// Each is a `GenreSlotState`.
    IntProperty SlotOneState;
    IntProperty SlotTwoState;
    IntProperty SlotThreeState;
    IntProperty SlotFourState;

    void Set(const PerformerGenreUpgradeData& data) { Show(data, "BM_UnlockedSlot"); }
};

} // namespace backline
