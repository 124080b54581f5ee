#pragma once

#include "concert/cards/PerformerCards.h"
#include "screens/performers/PerformerDetailsItems.h"
#include "ui/navigation/CollectionStates.h"

namespace backline {

/// One owned performer, and the fusion of shards that levels them. The figures preview the picked shards.
class PerformerDetailsViewModel : public UiViewModelWithState<PerformerDetailsState> {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableProperty<PerformerPtr> Performer;
    std::shared_ptr<PerformerInfoViewModel> Info = MakeViewModel<PerformerInfoViewModel>();
    ObservableList<PerformerDetailsViewPerformerShardViewModel> Shards;
    std::shared_ptr<TutorialViewModel> PerformerUpgradeTutorial = MakeViewModel<TutorialViewModel>();
    std::shared_ptr<PerformerLevelUpViewModel> LevelUp = MakeViewModel<PerformerLevelUpViewModel>();

    IntProperty SelectedShardCount;
    IntProperty MaxSelectedShardCount;
    BoolProperty HasShards;
    BoolProperty HasSelectedMaxShards;
    BoolProperty HasSelectedAnyShards;
    IntProperty TotalUnityCost;
    /// The whole power after the fusion, not the gain.
    IntProperty AdditionalPower;
    IntProperty NewLevel;
    /// Both count from the start of `NewLevel`.
    IntProperty CurrentXp;
    IntProperty NewLevelXp;
    IntProperty TotalAdditionalXp;
    BoolProperty CanAffordUpgrade;
    BoolProperty WillEarnNewLevel;
    BoolProperty ShowMainProgress;
    BoolProperty IsMaxLevel;
    FloatProperty CurrentXpNormalized;
    FloatProperty NewXpNormalized;
    TriggerProperty PlayCelebration;
    TriggerProperty HighlightTheFactOfMaxShardsSelected;
    TriggerProperty ResetUi;

    void UseShards();
    void Next() { Browse(1); }
    void Previous() { Browse(-1); }
    void OpenBio() const;
    void GoToWorldTour() const;

private:
    void OnEnable() override;
    void Initialize(const UserReadGuard& user) override;
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

    void Browse(int step);
    void BuildUnits(const InventoryReadWrapper& inventory);
    void OnShardClicked(int position);
    void ShowSelection(int unity);
    void ShowPreview();
    void ReportUpgrade(const InventoryReadWrapper& inventory, int unity, const std::map<int, int>& used);

    /// Null only for a player who owns nobody.
    PerformerPtr _performer;
    ShardSelection _selection;
};

} // namespace backline
