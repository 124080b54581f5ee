/*
 * Ties songs and their library, selling and transaction settings to JSON keys, and lists the audio
 * packages that a song needs.
 */
#include "model/data/SongData.h"

#include "platform/base/Json.h"

namespace backline {

std::vector<std::string> SongDetails::AudioPackages() const {
    std::vector packages{SongBundleName, PreviewBundleName};
    // An empty name means that there is no such package: "a" and "" give {"a"}. If both names are
    // equal, the package is listed twice.
    std::erase(packages, "");
    return packages;
}

void SongDetails::MapJson(JsonMap& json) {
    json("id", Id)("n", NameKey)("a", ArtistKey)("d", DescriptionKey)("g", Genre);
    json("sbn", SongBundleName)("pbn", PreviewBundleName)("wple", WwisePlayEvent)("wpre", WwisePreviewEvent);
}

void SongLibrarySetting::MapJson(JsonMap& json) {
    json("l", Level)("c", Capacity)("sp", SlotPrice);
}

void SongSellSetting::MapJson(JsonMap& json) {
    json("l", Level)("r", Regular)("b", Bronze)("s", Silver)("g", Gold)("p", Platinum)("d", Diamond);
}

void SongTransactionSetting::MapJson(JsonMap& json) {
    json("l", Limit);
}

} // namespace backline
