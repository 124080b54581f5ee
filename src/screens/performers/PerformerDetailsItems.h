#pragma once

#include "concert/rewards/RewardPayloads.h"
#include "screens/performers/ShardSelection.h"
#include "ui/tutorial/TutorialViewModel.h"

namespace backline {

/// One shard that can be picked for a fusion.
class PerformerDetailsViewPerformerShardViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct State {
        PerformerShardDescription Shard;
        SelectionState SelectState = SelectionState::Selectable;
        int ListIndex = 0;
        /// Takes the list index. May be empty.
        std::function<void(int)> ClickCallback;
    };

    IntProperty ShardId;
    IntProperty UnityCost;
    IntProperty XpReward;
    IntProperty SelectState;
    IntProperty ListIndex;
    std::shared_ptr<TutorialViewModel> PerformerUpgradeTutorial = MakeViewModel<TutorialViewModel>();
    std::shared_ptr<PerformerShardRewardViewModel> ShardInfo = MakeViewModel<PerformerShardRewardViewModel>();

    void Set(const State& state);
    void SetSelectionState(SelectionState state) { SelectState.Set(static_cast<int>(state)); }
    void OnClick() const;

private:
    std::function<void(int)> _clickCallback;
};

/// The figures of the last fusion that brought a level.
class PerformerLevelUpViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    IntProperty NewLevel;
    IntProperty PowerGain;
    TriggerProperty Play;

    void Celebrate(const Performer& upgraded, int originalLevel);
};

struct PerformerGenreProficiencyQuadrantData {
    SongSubGenre Genre{};
    bool Unlocked = false;
    bool Exists = false;
    int UnlockLevel = 0;
};

/// One of a performer's genres. Performers have no qualities or slots, so those keep their defaults.
class PerformerGenreQuadrantViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    IntProperty GenreFamily;
    IntProperty Genre;
    IntProperty Quality;
    BoolProperty Slot1Open;
    BoolProperty Slot2Open;
    BoolProperty Slot3Open;
    BoolProperty Slot4Open;
    BoolProperty Exists;
    BoolProperty Unlocked;
    StringProperty UnlockLevel;
    StringProperty GenreName;
    IntProperty Power;

    void Set(const PerformerGenreProficiencyQuadrantData& data);
};

} // namespace backline
