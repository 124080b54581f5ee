#pragma once

#include "model/data/Enums.h"

#include <algorithm>
#include <string>
#include <vector>

namespace backline {

class JsonMap;

/// A tab of the gacha store.
struct GachaCategory {
    int Id = 0;
    std::string TicketId;
    int Priority = 0;
    /// The ids of its offers.
    std::vector<int> GachaSettingsList;
    bool Enabled = false;
    std::string ButtonPrefabName;
    std::string PromoPrefabName;
    std::string TicketImage;
    std::string InfoLocId;

    void MapJson(JsonMap& json);
};

/// One offer of draws.
struct GachaSetting {
    int Id = 0;
    std::string ContainerId;
    bool IsOneTimePurchase = false;
    int GachaCount = 0;
    int TicketCost = 0;
    int ReducedTicketCost = 0;
    int ButtonImageIndex = 0;

    /// A reduced cost of 0 makes the draw free.
    int ActualTicketCost() const { return std::min(TicketCost, ReducedTicketCost); }
    void MapJson(JsonMap& json);
};

/// What is granted in place of something that the player owns already.
struct GachaDuplicateSettings {
    std::string PlayFabItemId;
    std::string DuplicateRewardPlayFabItemId;
    int ItemCount = 0;

    void MapJson(JsonMap& json);
};

/// An offer that stands in for another while a tutorial runs.
struct GachaTutorialSettings {
    int ReplacedGachaId = 0;
    int SourceGachaId = 0;
    backline::TutorialName TutorialName{};

    void MapJson(JsonMap& json);
};

} // namespace backline
