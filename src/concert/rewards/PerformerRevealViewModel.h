#pragma once

#include "concert/rewards/RewardPayloads.h"
#include "model/band/Performer.h"
#include "ui/navigation/CollectionStates.h"

namespace backline {

/// Introduces performers that the player has won, one after another.
class PerformerRevealViewModel : public UiViewModelWithState<PerformerRevealState> {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty PerformerId;
    BoolProperty AnimatorTrigger;
    /// Once set, it also skips the reveals that follow.
    BoolProperty SkipAnimation;
    /// The reveal has finished.
    BoolProperty ShowBackButton;
    StringProperty FirstName;
    StringProperty LastName;
    ObservableProperty<PerformerPtr> Figure;
    std::shared_ptr<PerformerRewardItemViewModel> Card = MakeViewModel<PerformerRewardItemViewModel>();

    void TriggerAnimation() { AnimatorTrigger.Set(true, true); }
    void OnAnimationComplete() { ShowBackButton.Set(true); }
    /// Goes on to the next performer, or closes after the last.
    void OnBackButtonClicked();
    void OnSkipButtonPressed();

protected:
    void Refresh(const UserReadGuard&) override;

private:
    void Show(const PerformerDescription& performer);

    std::deque<int> _waiting;
};

struct PerformerRewardData {
    std::deque<PerformerPtr> Performers;
};

/// The card of the first of several new performers. Confirming it hands the others to the reveal.
class PerformerRewardViewModel : public UiViewModelWithState<PerformerRewardData> {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty PerformerLevel;
    IntProperty Rarity;
    IntProperty Role;
    IntProperty SubGenre;
    IntProperty Genre;
    IntProperty PerformerId;
    IntProperty HeadshotImage;
    StringProperty Name;

    void OnOk();

protected:
    void Initialize(const UserReadGuard&) override;
};

} // namespace backline
