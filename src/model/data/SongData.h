#pragma once

#include "model/data/Enums.h"

#include <string>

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

    void MapJson(JsonMap& json);
};

/// A song as a reward presents it. Derived from `SongDetails`; not part of the document.
struct SongDescription {
    int Id = 0;
    std::string NameKey;
    std::string DescriptionKey;
    SongQuality Quality = SongQuality::Regular;
    SongSubGenre Genre{};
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
