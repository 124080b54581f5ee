#pragma once

#include "model/data/Enums.h"

#include <optional>
#include <string>
#include <vector>

namespace backline {

class JsonMap;

/// A city of the world map.
struct SagaMapNode {
    int Id = 0;
    std::vector<int> PerformanceGroups;
    int Venue = 0;
    std::string LocRawCityName;
    std::string LocCityCardText;
    int UnlockOrder = 0;
    float Latitude = 0;
    float Longitude = 0;
    /// The stars needed in the city before this one.
    int StarUnlockRequirement = 0;
    /// The store item that opens a premium tour; empty for an ordinary city.
    std::string PlayfabPurchaseId;
    int TourType = 0;

    void MapJson(JsonMap& json);
};

/// One song in one city, at up to three difficulties.
struct SagaMapPerformanceGroup {
    int Id = 0;
    std::string LocalizationName;
    std::optional<int> EasyPerformanceId;
    std::optional<int> NormalPerformanceId;
    std::optional<int> HardPerformanceId;

    std::optional<int> PerformanceId(PerformanceDifficulty difficulty) const;
    /// Those that it has, the easiest first.
    std::vector<int> PerformanceIds() const;
    void MapJson(JsonMap& json);
};

} // namespace backline
