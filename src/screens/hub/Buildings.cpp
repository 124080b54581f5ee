/*
 * Gives the buildings on the hub's island their view models. The base class follows the player's
 * building data and works out whether its building is unlocked; the three derived classes add the
 * form that the building opens and, for performers and collectables, something extra to show. An
 * override of Subscribe or Refresh calls the base version first, since the unlock state is kept up
 * to date there.
 */
#include "concert/loadout/OpeningBand.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/Navigation.h"
#include "model/user/Building.h"
#include "model/user/Collectables.h"
#include "model/user/Inventory.h"
#include "model/user/UserGuards.h"
#include "screens/collectables/CollectableViewModels.h"
#include "ui/views/View.h"

namespace backline {

/// A building of the hub's island. The scene gives it its id.
class BuildingViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    IntProperty BuildingId;
    BoolProperty IsUnLocked;

protected:
    void Subscribe(const UserReadGuard& user) override { Subscriber.Enable(user.Building().ObserveProperties()); }

    void Refresh(const UserReadGuard& user) override {
        // Inside this class the property hides the enum of the same name, hence the qualified type
        // in the cast.
        IsUnLocked.Set(user.Building().IsBuildingUnlocked(static_cast<backline::BuildingId>(BuildingId.Value())));
    }
};
BACKLINE_MEMBERS(BuildingViewModel, BuildingId, IsUnLocked);

// Adds only the way to the songs; the unlock state and its updates are inherited unchanged.
class SongCollectionBuildingsViewModel : public BuildingViewModel {
    BACKLINE_TYPE(BuildingViewModel);

public:
    void OpenSongsScreen() const { Resolve<IForms>().Open(FormType::SongsCollectionForm); }
};
BACKLINE_MEMBERS(SongCollectionBuildingsViewModel, OpenSongsScreen);
BACKLINE_VIEW(SongCollectionBuildingsView, View<SongCollectionBuildingsViewModel>);

// Shows four performers at the building, one for each role, worked out anew at each refresh.
class PerformerCollectionBuildingsViewModel : public BuildingViewModel {
    BACKLINE_TYPE(BuildingViewModel);

public:
    /// The band that rehearses there: the one that the player last chose.
    ObservableProperty<PerformerPtr> Vocals;
    ObservableProperty<PerformerPtr> Guitarist;
    ObservableProperty<PerformerPtr> Drummer;
    ObservableProperty<PerformerPtr> Bassist;

    void OpenPerformersScreen() const { Resolve<IForms>().Open(FormType::PerformersCollectionForm); }

private:
    void Refresh(const UserReadGuard& user) override {
        // Without this call the override would replace the base refresh, and IsUnLocked would
        // never be set for this building.
        Base::Refresh(user);
        const auto owned = user.Inventory().Performers();
        auto chosen = Resolve<ILocalSettings>().PreferedPerformerSelection();
        const auto playing = [&](CharacterRole role) {
            // The saved choice is only an id and may match no performer in the inventory. The
            // lookup then gives null, and the first owned performer of the role stands in. Each
            // role is settled by itself: if only the guitarist's id finds nothing, the other three
            // stay as chosen.
            const PerformerPtr performer = user.Inventory().PerformerById(chosen[role]);
            return performer ? performer : FirstOfRole(owned, role);
        };
        Vocals.Set(playing(CharacterRole::Vocals));
        Guitarist.Set(playing(CharacterRole::Guitarist));
        Drummer.Set(playing(CharacterRole::Drummer));
        Bassist.Set(playing(CharacterRole::Bassist));
    }
};
BACKLINE_MEMBERS(PerformerCollectionBuildingsViewModel, Vocals, Guitarist, Drummer, Bassist, OpenPerformersScreen);
BACKLINE_VIEW(PerformerCollectionBuildingsView, View<PerformerCollectionBuildingsViewModel>);

// Adds a marker for unseen pieces, which has a source of change of its own besides the building
// data.
class CollectablesCollectionBuildingsViewModel : public BuildingViewModel {
    BACKLINE_TYPE(BuildingViewModel);

public:
    /// Some collectable has a new piece.
    BoolProperty HasUpdate;

    void OpenCollectablesScreen() const { Resolve<IForms>().Open(FormType::CollectablesCollectionForm); }

private:
    void Subscribe(const UserReadGuard& user) override {
        // Keeps the base subscription to the building data; the one below is added to it, not put
        // in its place.
        Base::Subscribe(user);
        // The gallery clears the markers while the island stays shown beneath it.
        Subscriber.Enable(user.Collectables().BreadcrumbUpdated);
    }

    void Refresh(const UserReadGuard& user) override {
        Base::Refresh(user);
        HasUpdate.Set(HasUnseenCollectablePiece(user));
    }
};
BACKLINE_MEMBERS(CollectablesCollectionBuildingsViewModel, HasUpdate, OpenCollectablesScreen);
BACKLINE_VIEW(CollectablesCollectionBuildingsView, View<CollectablesCollectionBuildingsViewModel>);

} // namespace backline
