#pragma once

#include "model/data/Enums.h"

#include <optional>
#include <string>
#include <vector>

namespace backline {

class JsonMap;

/// A playable song, with its content packages and audio events.
struct SongDetails {
    int Id = 0;
    std::string NameKey;
    std::string ArtistKey;
    std::string DescriptionKey;
    SongSubGenre Genre{};
    std::string SongBundleName;
    std::string PreviewBundleName;
    std::string WwisePlayEvent;
    std::string WwisePreviewEvent;

    /// The song's package and its preview's, as far as it has them.
    std::vector<std::string> AudioPackages() const;

    void MapJson(JsonMap& json);
};

struct SongStats {
    float Harmony = 0;
    float Lyrics = 0;
    float Melody = 0;
    float Rhythm = 0;
};

struct SongPassiveSkill {
    int Bonus = 0;
};

/// A song's sound packages, and the names of its stems and of its preview within them.
struct AudioBundleInformation {
    std::vector<std::string> AudioPackages;
    std::string BassStemKey;
    std::string DrumStemKey;
    std::string GuitarStemKey;
    std::string VoiceFemaleStemKey;
    std::string VoiceMaleStemKey;
    std::string PreviewKey;
    std::string PreviewSwitch;
};

struct PlayableSong {
    /// The first entry is level 1.
    std::vector<SongStats> SongStatsByLevel;
    SongPassiveSkill Skill;
    AudioBundleInformation AudioBundleData;
};

/// A song that is only material for another.
struct ResourceSong {
    SongResourceType ResourceType{};
};

/// A song as a reward presents it. Derived from `SongDetails`; not part of the document.
struct SongDescription {
    int Id = 0;
    std::string NameKey;
    std::string DescriptionKey;
    SongQuality Quality = SongQuality::Regular;
    SongSubGenre Genre{};
    int EvolutionSongId = 0;
    int Size = 0;
    /// A song has one of these two.
    std::optional<PlayableSong> PlayableSongAttributes;
    std::optional<ResourceSong> ResourceSongAttributes;
};

struct SongLibrarySetting {
    int Level = 0;
    int Capacity = 0;
    /// The price of each slot that is added on reaching this level.
    int SlotPrice = 0;

    void MapJson(JsonMap& json);
};

/// What a song of one level sells for, by quality.
struct SongSellSetting {
    int Level = 0;
    int Regular = 0;
    int Bronze = 0;
    int Silver = 0;
    int Gold = 0;
    int Platinum = 0;
    int Diamond = 0;

    void MapJson(JsonMap& json);
};

struct SongTransactionSetting {
    /// How many songs one sale may hold.
    int Limit = 0;

    void MapJson(JsonMap& json);
};

} // namespace backline
