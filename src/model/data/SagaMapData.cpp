/*
 * Ties the world map's cities and their groups of concerts to JSON keys, and answers which
 * concerts a group offers. A difficulty that the group lacks is an empty optional, not an id of 0.
 */
#include "model/data/SagaMapData.h"

#include "platform/base/Json.h"

namespace backline {

void SagaMapNode::MapJson(JsonMap& json) {
    json("id", Id)("ps", PerformanceGroups)("v", Venue)("l", LocRawCityName)("cardtext", LocCityCardText);
    json("uo", UnlockOrder)("lat", Latitude)("lon", Longitude)("sur", StarUnlockRequirement);
    json("ppid", PlayfabPurchaseId)("tt", TourType);
}

std::optional<int> SagaMapPerformanceGroup::PerformanceId(PerformanceDifficulty difficulty) const {
    switch (difficulty) {
    case PerformanceDifficulty::Easy:
        return EasyPerformanceId;
    case PerformanceDifficulty::Normal:
        return NormalPerformanceId;
    case PerformanceDifficulty::Hard:
        return HardPerformanceId;
    }
    // Only a number outside the enumeration gets here; the caller sees the same empty result as
    // for a missing difficulty.
    return std::nullopt;
}

std::vector<int> SagaMapPerformanceGroup::PerformanceIds() const {
    std::vector<int> ids;
    // Skips the gaps, so a position in the result says nothing about the difficulty: Easy 11 and
    // Hard 13 give {11, 13}.
    for (const auto& id : {EasyPerformanceId, NormalPerformanceId, HardPerformanceId}) {
        if (id)
            ids.push_back(*id);
    }
    return ids;
}

void SagaMapPerformanceGroup::MapJson(JsonMap& json) {
    json("Id", Id)("LocalizationName", LocalizationName)("EasyPerformanceId", EasyPerformanceId);
    json("NormalPerformanceId", NormalPerformanceId)("HardPerformanceId", HardPerformanceId);
}

} // namespace backline
