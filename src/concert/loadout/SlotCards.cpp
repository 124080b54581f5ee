/*
 * Fills the cards of the loadout screen. Both the card of a place in the band and the info panel
 * of the edited performer get their crowd figures from CrowdSynergy::ShowSynergy, so the two agree
 * for the same performer and crowd. A slot card is filled by Set, which also keeps the callback;
 * Clicked later reports the performer's genre and id through it.
 */
#include "concert/loadout/SlotCards.h"

#include "model/band/GenresHelper.h"
#include "model/rules/SongGenreHelper.h"

namespace backline {

BACKLINE_MEMBERS(BandLoadoutPerformerEditViewModel, Performer, PerformerId, GenreFamily, SubGenre, PerformerName,
                 PerformerPower, PerformerLevel, Rarity, BonusPower, GenreSynergyPowerState, SynergyIsNeutral,
                 GenreSynergyCrowdMatch, SelectedPerformer, EnableStats, Mode, Role, IsReadyForUpgrade,
                 SecondConcertTutorial, Clicked);
BACKLINE_MEMBERS(PerformerSelectionViewModel, BonusPower, GenreSynergyCrowdMatch, GenreSynergyPowerState,
                 SynergyIsNeutral);

SynergyPowerState SynergyStateOf(int bonus) {
    if (bonus == 0)
        return SynergyPowerState::Neutral;
    return bonus > 0 ? SynergyPowerState::Positive : SynergyPowerState::Negative;
}

void CrowdSynergy::ShowSynergy(const Performer& performer, const CrowdInfo& crowd) {
    const auto [match, bonus] = GenresHelper::PerformerPowerBonusForCrowdInfo(performer, crowd);
    // Kept as a number too, because the text below is empty for 0 and cannot be added up.
    _bonus = bonus;
    GenreSynergyCrowdMatch.Set(static_cast<int>(match));
    // Only the plus is written by hand, as a negative number has its own sign: 15 gives "+15" and
    // -10 gives "-10".
    BonusPower.Set(bonus == 0 ? "" : Format(bonus > 0 ? "+{0}" : "{0}", bonus));
    SynergyIsNeutral.Set(bonus == 0);
    GenreSynergyPowerState.Set(static_cast<int>(SynergyStateOf(bonus)));
}

void BandLoadoutPerformerEditViewModel::Set(const Data& data) {
    // The performer must not be null. The type needs its namespace here, since the property
    // Performer hides its name inside the class.
    const backline::Performer& performer = *data.Performer;
    PerformerName.SetLocalized(performer.ShortNameKey());
    SubGenre.Set(static_cast<int>(performer.PerformerGenre()));
    GenreFamily.Set(SongGenreHelper::FamilyIndex(performer.PerformerGenre()));
    Performer.Set(data.Performer);
    PerformerId.Set(performer.Id());
    PerformerLevel.Set(performer.Level());
    Rarity.Set(static_cast<int>(performer.Rarity()));
    Role.Set(static_cast<int>(performer.Role()));
    IsReadyForUpgrade.Set(data.PerformerCanBeUpgraded);
    SetProficiencyData(performer, data.CrowdInfo);
    _callback = data.Callback;
}

void BandLoadoutPerformerEditViewModel::SetProficiencyData(const backline::Performer& performer,
                                                           const CrowdInfo& crowd) {
    // This is the power before the crowd's bonus is added, which the card shows next to it.
    PerformerPower.Set(performer.TotalPower());
    ShowSynergy(performer, crowd);
}

void BandLoadoutPerformerEditViewModel::SetEditingMode(EditingMode mode) {
    SelectedPerformer.Set(mode == EditingMode::Selected);
    // The stats show only while no place is being edited; both the selected card and the others
    // hide them during an edit.
    EnableStats.Set(mode == EditingMode::None);
    Mode.Set(static_cast<int>(mode));
}

void BandLoadoutPerformerEditViewModel::Clicked() {
    // Marks this card alone and leaves Mode as it was. The other cards change only through
    // SetEditingMode.
    SelectedPerformer.Set(true);
    if (_callback)
        _callback(GetBandPerformerInformation());
}

SelectedGenreByPreformer BandLoadoutPerformerEditViewModel::GetBandPerformerInformation() const {
    // Needs a performer from an earlier Set, because the pointer is followed unchecked.
    return {Performer.Value()->PerformerGenre(), Performer.Value()->Id()};
}

void PerformerSelectionViewModel::Set(const Performer& performer, const CrowdInfo& crowd) {
    // The base must be named: this two-argument Set hides the inherited one.
    PerformerInfoViewModel::Set(performer);
    ShowSynergy(performer, crowd);
}

} // namespace backline
