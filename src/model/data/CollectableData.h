#pragma once

#include "model/data/Enums.h"

#include <string>
#include <vector>

namespace backline {

class JsonMap;

struct CollectableDescription {
    int Id = 0;
    std::string NameKey;
    std::string DescriptionKey;
    backline::PieceCount PieceCount{};
    CollectableType Type{};

    void MapJson(JsonMap& json);
};

/// The star chests of one city: each gives the next piece of a collectable.
struct StarCollectible {
    std::string Id;
    int MapNode = 0;
    /// The city's star count at which each piece can be claimed.
    std::vector<int> StarThresholds;
    int CollectibleId = 0;

    void MapJson(JsonMap& json);
};

struct CollectablesSettings {
    std::string TokenId;
    int TokenAmount = 0;

    void MapJson(JsonMap& json);
};

} // namespace backline
