#pragma once

#include "concert/cards/GenreFilter.h"
#include "concert/cards/GenreRecommendViewModel.h"
#include "concert/loadout/BandLoadoutState.h"
#include "concert/loadout/SlotCards.h"

namespace backline {

/// The last screen before a concert or a battle: the player sets the band, and pays to start.
/// An edit has no cancel. A replacement is in the band at once, and accepting only saves it for the next time.
class BandLoadoutViewModel : public UiViewModelWithState<BandLoadoutState> {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableProperty<PerformerPtr> SelectedPerformer;
    ObservableList<BandLoadoutPerformerEditViewModel> Performers;
    /// Those who could take the edited place.
    ObservableList<PerformerMiniCardViewModel> PerformerCollectionList;
    ObservableList<GenreRecommendViewModel> AudienceGenres;
    BoolProperty PerformerEditOverlayEnabled;
    /// Where and what the band is about to play.
    StringProperty Billing;
    /// 0 for a battle.
    IntProperty RecommendedPower;
    IntProperty CurrentPower;
    /// The current power as a share of the recommended.
    FloatProperty PowerRatio;
    BoolProperty IsPowerLow;
    StringProperty GenreName;
    IntProperty CurrencyType;
    IntProperty CurrencyCost;
    BoolProperty IsBattleOfTheBands;
    std::shared_ptr<PerformerSelectionViewModel> SelectedPerformerDetails =
        MakeViewModel<PerformerSelectionViewModel>();
    std::shared_ptr<TutorialViewModel> SecondConcertTutorial = MakeViewModel<TutorialViewModel>();
    BoolProperty IsTutorialActive;

    void StartPerformance();
    void AcceptBandEdit();
    void PerformerProfileOpen();
    void OpenGenreFilter();

    void OpenBandEdit(SelectedGenreByPreformer slot);
    void OnCollectionPerformerSelected(const PerformerPtr& performer);
    void PerformersFilterChanged(GenreChoice filteringMethod);

protected:
    void Initialize(const UserReadGuard& user) override;
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

private:
    void ReadConcert(const UserReadGuard& user);
    /// False when the static data lacks it.
    bool ReadBattle(const UserReadGuard& user);
    void ShowBilling(const std::string& place, int songId, PerformanceDifficulty difficulty);
    void ShowCost(ItemType currency, int amount);

    BandLoadoutPerformerEditViewModel::Data SlotData(const UserReadGuard& user, const PerformerPtr& performer);
    void ShowSelectedPerformer();
    void FillReplacementList(const UserReadGuard& user);
    void UpdatePower();

    bool CheckCost() const;
    void WarnAboutLowPower();
    void Launch();

    std::vector<PerformerPtr> _band;
    CrowdInfo _crowd;
    /// The index in the band.
    std::optional<int> _editedSlot;
    GenreChoice _filter;
    /// Whom the low-power warning offers to upgrade: the first of the band as the form opened.
    int _firstPerformerId = 0;
    bool _isPlayable = true;
    bool _isLaunching = false;
};

} // namespace backline
