#pragma once

#include "model/band/Performer.h"
#include "ui/tutorial/TutorialViewModel.h"

namespace backline {

/// The info panel of one performer. Its owner fills it again whenever it refreshes.
class PerformerInfoViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    static constexpr char PerformerRarityPrefix[] = "performer-rarity-";
    static constexpr char PerformerRoleLocPrefix[] = "PR_";

    StringProperty Name;
    StringProperty Biography;
    IntProperty Power;
    IntProperty Xp;
    IntProperty Level;
    IntProperty Rarity;
    IntProperty SubGenre;
    /// The sub-genre's colour family.
    IntProperty Genre;
    IntProperty Role;
    StringProperty RarityText;
    StringProperty RoleText;
    StringProperty GenreText;

    void Set(const Performer& performer);
};

/// A performer in a list or an offer; Widgets/PerformerCard shows it.
class PerformerMiniCardViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        PerformerPtr Performer;
        /// Without one, a tap does nothing.
        std::function<void(const PerformerPtr&)> Callback;
        bool PerformerCanBeUpgraded = false;
    };

    IntProperty PerformerId;
    IntProperty Rarity;
    IntProperty Role;
    IntProperty SubGenre;
    IntProperty Genre;
    IntProperty PerformerLevel;
    IntProperty HeadshotImage;
    BoolProperty IsReadyForUpgrade;
    StringProperty PerformerName;
    /// For the owner to set.
    BoolProperty SelectedIcon;
    std::shared_ptr<TutorialViewModel> SecondConcertTutorial = MakeViewModel<TutorialViewModel>();
    std::shared_ptr<TutorialViewModel> PerformerUpgradeTutorial = MakeViewModel<TutorialViewModel>();

    virtual void Set(const Data& data);
    void Clicked();

    bool operator==(const PerformerMiniCardViewModel& other) const {
        return PerformerId.Value() == other.PerformerId.Value();
    }

private:
    Data _data;
};

} // namespace backline
