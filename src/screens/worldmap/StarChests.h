#pragma once

#include "model/contracts/ValueTypes.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// Where a number of stars lies on a city's star bar.
inline float ShareOf(int stars, int totalStars) {
    return totalStars > 0 ? static_cast<float>(stars) / static_cast<float>(totalStars) : 0;
}

/// One chest on the star bar.
class StarCollectableChestViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    enum class ChestState { Collected, Collectable, Idle };

    struct Data {
        ChestState State = ChestState::Idle;
        int Threshold = 0;
        float NormalizedProgress = 0;
        bool IsCollectable = false;
        DelayedBool IsCollectableDelay;
    };

    IntProperty State;
    IntProperty Threshold;
    FloatProperty NormalizedProgress;
    /// False while new stars are still to be counted; `IsCollectableDelay` then says how many.
    BoolProperty IsCollectable;
    ObservableProperty<DelayedBool> IsCollectableDelay;

    void Set(const Data& data);
};

/// A city's star bar, with a chest for each piece of its collectable. They are claimed in order, one at a time.
class SagaMapNodeStarCollectablesViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<StarCollectableChestViewModel> Chests;
    IntProperty CurrentStarCount;
    IntProperty TotalStarCount;
    FloatProperty NormalizedProgress;
    /// From the stars already shown to those earned.
    ObservableProperty<IntRange> StarRange;
    ObservableProperty<SliderIntRange> StarSliderRange;

    void Set(const UserReadGuard& user, int mapNodeId, int unlockOrder, IntRange starRange, int totalStars);
    bool CanAdd() const;
    void OnClick() const;

private:
    void OnDispose() override { _subscription.Dispose(); }
    void OnCollectableUpdated();
    void FillChests(const UserReadGuard& user);

    int _mapNodeId = 0;
    int _unlockOrder = 0;
    Subscription _subscription;
};

} // namespace backline
