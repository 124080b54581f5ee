#pragma once

#include "model/band/Song.h"
#include "ui/tutorial/TutorialViewModel.h"

namespace backline {

/// A song in a list; Widgets/SongCard shows it.
class SongMiniCardViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        SongPtr Song;
        std::function<void(const SongPtr&)> Callback;
    };

    /// Songs have none.
    IntProperty Rarity;
    IntProperty SubGenre;
    IntProperty Genre;
    IntProperty SongID;
    IntProperty Level;
    StringProperty SongName;
    /// The mark of a sale or a fusion.
    BoolProperty SelectedIcon;

    const std::string& ItemInstanceId() const { return _data.Song->ItemInstanceId(); }
    void Set(const Data& data);
    void SetSelected(bool isSelected) { SelectedIcon.Set(isSelected); }
    void Clicked() const { _data.Callback(_data.Song); }

    bool operator==(const SongMiniCardViewModel& other) const { return ItemInstanceId() == other.ItemInstanceId(); }

private:
    Data _data;
};

/// A slot of a song loadout. Concerts choose their own songs, so no form lists it.
class SongLoadoutCardViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        int SlotIndex = 0;
        /// Null for an empty slot.
        SongPtr Song;
        std::function<void(const SongPtr&, int slotIndex)> Callback;
    };

    enum class EditingMode { None, Selected, NotSelected };

    StringProperty SongPower;
    IntProperty SubGenre;
    IntProperty GenreFamily;
    IntProperty Rarity;
    IntProperty SongID;
    IntProperty Mode;
    BoolProperty Selected;
    BoolProperty EnableStats;
    BoolProperty EmptySong;
    StringProperty SongName;
    std::shared_ptr<TutorialViewModel> SongSelectTutorial = MakeViewModel<TutorialViewModel>();

    const SongPtr& SongItem() const { return _data.Song; }
    void Set(const Data& data);
    void SetEditingMode(EditingMode mode);
    void SetEmpty();
    void Clicked() const;

private:
    Data _data;
};

/// What one sub-genre adds to a song loadout, or takes from it.
class SongDetailSummaryViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        SongSubGenre SubGenre{};
        int CombinedPower = 0;
    };

    IntProperty GenreFamily;
    IntProperty SubGenre;
    IntProperty GenreSynergyPowerState;
    StringProperty GenreFamilyName;
    StringProperty TotalGenrePower;
    BoolProperty SynergyIsNeutral;

    void Set(const Data& data);
};

} // namespace backline
