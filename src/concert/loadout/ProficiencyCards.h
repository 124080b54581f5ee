#pragma once

#include "model/band/GenresHelper.h"
#include "model/band/Loadout.h"
#include "ui/tutorial/TutorialViewModel.h"

// The cards of a loadout in which the band takes songs along. No screen shows them at present.

namespace backline {

/// Rates a performer's genre against the crowd's in five steps, since the genre's family counts too.
class BandLoadoutProficiencyViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    using GenreCrowdMatch = GenresHelper::Match;

    struct Data {
        PerformerPtr Performer;
        backline::CrowdInfo CrowdInfo;
    };

    static GenreCrowdMatch Rate(SongSubGenre genre, const CrowdInfo& crowd);

    IntProperty SubGenre;
    IntProperty GenreCategory;
    StringProperty PerformerPower;
    StringProperty BonusPower;
    IntProperty GenreSynergyPowerState;
    BoolProperty SynergyIsNeutral;
    IntProperty GenreSynergyCrowdMatch;
    std::shared_ptr<TutorialViewModel> SecondConcertTutorial = MakeViewModel<TutorialViewModel>();

    void Set(const Data& data);
};

class SongCardViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty SubGenre;
    IntProperty GenreFamily;
    IntProperty Rarity;
    IntProperty SongID;
    BoolProperty IsHeadliner;
    BoolProperty EmptySong;

    void Set(const BandLoadoutSongCard& card);
};

class SongLoadoutDetailViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        int SongId = 0;
        std::function<void(int)> Callback;
    };

    IntProperty SubGenre;
    IntProperty GenreFamily;
    IntProperty Rarity;
    /// The id less one, as an index into a list of pictures.
    IntProperty SongID;
    BoolProperty Selected;
    /// What a tap reports; for the owner to fill.
    Data Tap;

    void Set(const Song& song);
    void Clicked();
};

class ProficiencySlotViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        SongPtr Song;
        int PlaqueQuality = 0;
        bool Locked = false;
    };

    IntProperty ProficiencyQuality;
    IntProperty SongQuality;
    IntProperty SongID;
    BoolProperty Locked;
    BoolProperty FilledWithSong;

    void Set(const Data& data);
};

class PerformerGenreProficiencyViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        std::vector<SongPtr> Songs;
    };

    ObservableList<ProficiencySlotViewModel> Slots;

    void Set(const Data&) { Slots.Clear(); }
};

} // namespace backline
