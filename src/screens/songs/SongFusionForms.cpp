// Songs cannot be fused: there is no rule for it and no backend function. These forms carry a selection as far as a
// result, and change nothing that the player owns.

#include "model/contracts/Navigation.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "screens/songs/SongListViewModel.h"
#include "ui/navigation/CollectionStates.h"
#include "ui/views/View.h"

namespace backline {

// Carries the chosen song and its levels before and after from Fuse to the result form.
struct SongLevelUpState {
    SongPtr CurrentSong;
    int OldLevel = 0;
    int NewLevel = 0;
};

/// The result of a fusion. Without a rule, nothing fills its figures.
class SongLevelUpViewModel : public UiViewModelWithState<SongLevelUpState> {
    BACKLINE_TYPE(UiViewModel);

public:
    BoolProperty LeveledUp;
    IntProperty OldLevel;
    IntProperty NewLevel;
    IntProperty CurrentFuel;
    IntProperty RequiredFuel;
    IntProperty Harmony;
    IntProperty Melody;
    IntProperty Rhythm;
    IntProperty Lyrics;
    IntProperty OldPower;
    IntProperty NewPower;
    TriggerProperty StartAnimation;
    IntProperty Rarity;
    IntProperty SongID;
    StringProperty SongFuelProgress;
    BoolProperty IsResourseSong;
};
BACKLINE_MEMBERS(SongLevelUpViewModel, LeveledUp, OldLevel, NewLevel, CurrentFuel, RequiredFuel, Harmony, Melody,
                 Rhythm, Lyrics, OldPower, NewPower, StartAnimation, Rarity, SongID, SongFuelProgress, IsResourseSong);
BACKLINE_VIEW(SongLevelUpView, View<SongLevelUpViewModel>);

/// The choice of the songs to feed into another.
class SongSacrificeViewModel : public WithState<SongListViewModel, SongSacrificeState> {
    BACKLINE_TYPE(SongListViewModel);

public:
    StringProperty SongFuelProgress;
    // The localized label, then the marked songs over the limit, as in 2/10.
    StringProperty SongsSelectedCount;
    IntProperty CurrentLevel;
    IntProperty CurrentSongFuel;
    // Fires when a click on an unmarked card is turned down because the limit is reached.
    TriggerProperty MaxSongsSelected;

    /// These would come from the rule.
    IntProperty LevelPreview;
    IntProperty FuelToNextLevel;
    BoolProperty WillLevelUp;
    IntProperty UnityCost;
    TriggerProperty MaxLevelReached;

    // Checks the selection first and the price second. Each refusal shows a dialog and leaves this
    // form open with its marks. Otherwise this form gives way to the result form, and neither
    // songs nor currency are spent.
    void Fuse() {
        if (MarkedSongs().empty())
            return Refuse("SF_SongSelected_Title", "SF_SongSelected_Body");
        // Reads the balance at the moment of the click, not the one from the last refresh. The
        // guard is a temporary that ends with the condition, so it is not held while the dialog or
        // the next form opens.
        if (AppModel::ReadUser().Inventory().Currency().Unity < UnityCost.Value())
            return Refuse("PU_NoUnity_Title", "PU_NoUnity_Content");

        // Built before GoBack, so that the result does not depend on this form's state once it
        // closes. The old and new level are the same: a song of level 3 gives 3 and 3.
        const SongLevelUpState result{CurrentState.CurrentSong, CurrentLevel.Value(), CurrentLevel.Value()};
        GoBack();
        Resolve<IForms>().OpenWithPrevious(FormType::SongsFuseResultForm, result);
    }

private:
    static void Refuse(std::string_view titleKey, std::string_view contentKey) {
        Resolve<IDialog>().Show(Localize(titleKey), Localize(contentKey), DialogButtons::OK);
    }

    // Settles which song is to be fed, lists the others as candidates, and then updates the
    // figures. Leaves the form when the player has no song at all and none was given.
    void Refresh(const UserReadGuard& user) override {
        Base::Refresh(user);
        // A list of its own, so removing the current song below does not touch the inventory.
        auto songs = user.Inventory().Songs();
        // Opened on its own, it takes the first song.
        if (!CurrentState.CurrentSong && !songs.empty())
            CurrentState.CurrentSong = songs.front();
        // Refers to the state and not to the list, so it stays valid after the list is filtered
        // and moved away.
        const SongPtr& current = CurrentState.CurrentSong;
        if (!current)
            return GoBack();

        // A song cannot be fed to itself. Instance ids are compared, not pointers, so another
        // object for the same owned song is removed too.
        std::erase_if(songs, [&](const SongPtr& song) { return song->ItemInstanceId() == current->ItemInstanceId(); });
        ShowSongs(std::move(songs));
        CurrentLevel.Set(current->Level());
        CurrentSongFuel.Set(current->CurrentFuel());
        // Reads back the fuel set just above, so it has to come after it. With 30 fuel and 100
        // needed it shows 30/100.
        SongFuelProgress.Set(Format("{0}/{1}", CurrentSongFuel.Value(), FuelToNextLevel.Value()));
        // Comes after ShowSongs, because the count is taken from the marks on the cards.
        ShowCount();
    }

    void OnSongMiniCardClicked(const SongPtr& song) override {
        // ToggleMark fails just when the limit is reached, so the other branch needs no further
        // check. Clearing a mark succeeds and updates the count as well.
        if (ToggleMark(*song))
            ShowCount();
        else
            MaxSongsSelected.Set();
    }

    void ShowCount() {
        SongsSelectedCount.Set(Format("{0} {1}/{2}", Localize("SF_SelectedText"), MarkedSongs().size(), MarkLimit()));
    }
};
BACKLINE_MEMBERS(SongSacrificeViewModel, SongFuelProgress, SongsSelectedCount, CurrentLevel, CurrentSongFuel,
                 MaxSongsSelected, LevelPreview, FuelToNextLevel, WillLevelUp, UnityCost, MaxLevelReached, Fuse);
BACKLINE_VIEW(SongSacrificeView, View<SongSacrificeViewModel>);

} // namespace backline
