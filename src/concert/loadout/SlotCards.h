/*
 * Declares the cards that stand for the places in the band and the panel for the performer being
 * edited. CrowdSynergy is a mixin that holds the crowd's effect, and both inherit it next to their
 * own view model base. Its properties hold nothing of a performer until ShowSynergy has run, which
 * each class does from its Set.
 */
#pragma once

#include "concert/cards/PerformerCards.h"
#include "model/band/Loadout.h"
#include "model/data/ConcertData.h"

namespace backline {

// Views receive these as plain integers through GenreSynergyPowerState, so reordering them changes
// what a view is told.
enum class SynergyPowerState { Neutral, Negative, Positive };

SynergyPowerState SynergyStateOf(int bonus);

/// What a crowd's taste does to one performer's power, as the cards show it.
class CrowdSynergy {
public:
    /// With its sign; empty for none.
    StringProperty BonusPower;
    IntProperty GenreSynergyPowerState;
    BoolProperty SynergyIsNeutral;
    IntProperty GenreSynergyCrowdMatch;

    // The signed bonus from the latest ShowSynergy, or 0 before the first.
    int GetPerformerBonus() const { return _bonus; }

protected:
    void ShowSynergy(const Performer& performer, const CrowdInfo& crowd);

private:
    int _bonus = 0;
};

/// One place in the band.
class BandLoadoutPerformerEditViewModel : public UiViewModel, public CrowdSynergy {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        PerformerPtr Performer;
        // Qualified because the member bears the name of its own type.
        backline::CrowdInfo CrowdInfo;
        bool PerformerCanBeUpgraded = false;
        // May be empty; a tap then only marks the card.
        std::function<void(SelectedGenreByPreformer)> Callback;
    };

    // None is for when nothing is being edited. During an edit, Selected is for the edited place
    // and NotSelected for the rest.
    enum class EditingMode { None, Selected, NotSelected };

    ObservableProperty<PerformerPtr> Performer;
    IntProperty PerformerId;
    IntProperty GenreFamily;
    IntProperty SubGenre;
    StringProperty PerformerName;
    IntProperty PerformerPower;
    IntProperty PerformerLevel;
    IntProperty Rarity;
    BoolProperty SelectedPerformer;
    BoolProperty EnableStats;
    IntProperty Mode;
    IntProperty Role;
    BoolProperty IsReadyForUpgrade;
    std::shared_ptr<TutorialViewModel> SecondConcertTutorial = MakeViewModel<TutorialViewModel>();

    void Set(const Data& data);
    // Can be called alone to renew the power and the crowd's effect without touching the name,
    // level or callback.
    void SetProficiencyData(const backline::Performer& performer, const CrowdInfo& crowd);
    void SetEditingMode(EditingMode mode);
    void Clicked();

    SelectedGenreByPreformer GetBandPerformerInformation() const;
    // Compares with the id from the latest Set.
    bool IsMatchingPerformer(int performerId) const { return PerformerId.Value() == performerId; }

private:
    std::function<void(SelectedGenreByPreformer)> _callback;
};

/// The info panel of the performer whose place is being edited.
class PerformerSelectionViewModel : public PerformerInfoViewModel, public CrowdSynergy {
    BACKLINE_TYPE(PerformerInfoViewModel);

public:
    void Set(const Performer& performer, const CrowdInfo& crowd);
};

} // namespace backline
