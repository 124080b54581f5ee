/*
 * Copies a performer's values into the properties of the info panel and of the small card. The
 * panel keeps no hold on the performer, so a later change shows only after another Set. The card
 * does keep its data, because Clicked needs the performer and the callback again.
 */
#include "concert/cards/PerformerCards.h"

#include "model/rules/SongGenreHelper.h"

namespace backline {

BACKLINE_MEMBERS(PerformerInfoViewModel, Name, Biography, Power, Xp, Level, Rarity, SubGenre, Genre, Role, RarityText,
                 RoleText, GenreText);
BACKLINE_MEMBERS(PerformerMiniCardViewModel, PerformerId, Rarity, Role, SubGenre, Genre, PerformerLevel, HeadshotImage,
                 IsReadyForUpgrade, PerformerName, SelectedIcon, SecondConcertTutorial, PerformerUpgradeTutorial,
                 Clicked);

void PerformerInfoViewModel::Set(const Performer& performer) {
    Name.SetLocalized(performer.NameKey());
    Biography.SetLocalized(performer.BioKey());
    Power.Set(performer.TotalPower());
    Xp.Set(performer.Xp());
    Level.Set(performer.Level());
    Rarity.Set(static_cast<int>(performer.Rarity()));
    SubGenre.Set(static_cast<int>(performer.PerformerGenre()));
    Genre.Set(SongGenreHelper::FamilyIndex(performer.PerformerGenre()));
    Role.Set(static_cast<int>(performer.Role()));
    // The localization key is the prefix followed by the formatted enum value, so renaming a value
    // or a prefix also calls for new text keys.
    RarityText.SetLocalized(PerformerRarityPrefix + FormatValue(performer.Rarity()));
    RoleText.SetLocalized(PerformerRoleLocPrefix + FormatValue(performer.Role()));
    GenreText.SetLocalized(SongGenreHelper::SubGenreLocString(performer.PerformerGenre()));
}

void PerformerMiniCardViewModel::Set(const Data& data) {
    // Performer must not be null, since it is dereferenced before anything else.
    const Performer& performer = *data.Performer;
    PerformerId.Set(performer.Id());
    Rarity.Set(static_cast<int>(performer.Rarity()));
    Role.Set(static_cast<int>(performer.Role()));
    SubGenre.Set(static_cast<int>(performer.PerformerGenre()));
    Genre.Set(SongGenreHelper::FamilyIndex(performer.PerformerGenre()));
    PerformerLevel.Set(performer.Level());
    // The performer's id doubles as the number of the headshot image.
    HeadshotImage.Set(performer.Id());
    IsReadyForUpgrade.Set(data.PerformerCanBeUpgraded);
    PerformerName.SetLocalized(performer.NameKey());
    // SelectedIcon and the two tutorials are left untouched, so a card that is filled again keeps
    // its earlier selection until the owner changes it.
    _data = data;
}

void PerformerMiniCardViewModel::Clicked() {
    // A copy, since the owner may answer by filling this card again.
    if (const Data data = _data; data.Callback)
        data.Callback(data.Performer);
}

} // namespace backline
