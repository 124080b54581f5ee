#pragma once

#include "platform/base/Enum.h"

#include <string>

namespace backline {

class JsonMap;

struct General {
    int RatingsPromptBootTimes = 0;
    int RatingsPromptSongsPlayed = 0;
    /// The keys under which the device keeps the ratings prompt's counters.
    std::string RPBootTimesKey;
    std::string RPSongsPlayedKey;
    std::string RPHasShownInSessionKey;
    /// The energy that must have been spent before the starter pack is offered.
    int StarterPackEnThreshold = 0;
    float FtueFlashBackStartDelay = 0;
    float FtueFlashBackTimelineStartDelay = 0;
    float FtueFlashBackFinishDelay = 0;

    void MapJson(JsonMap& json);
};

struct EnergySystem {
    int MaxEnergyForRegen = 0;
    /// Seconds for each point; 0 for no regeneration.
    int RegenRate = 0;

    void MapJson(JsonMap& json);
};

struct Chest {
    int Id = 0;
    std::string Name;

    void MapJson(JsonMap& json);
};

/// A device with less than this, in megabytes, is low-end.
struct DevicePerformanceConfiguration {
    int MinSystemMemory = 0;
    int MinGraphicsMemory = 0;

    void MapJson(JsonMap& json);
};

enum class TunableType { Integer, Float, Bool, String };
BACKLINE_ENUM(TunableType, Integer, Float, Bool, String)

/// A loose tuning value. Reading it parses `Value` into the member that its type names.
struct TunableDescription {
    std::string Id;
    TunableType Type{};
    std::string Value;

    int IntegerValue = 0;
    float FloatValue = 0;
    bool BoolValue = false;

    void MapJson(JsonMap& json);
    void OnJsonRead();
};

} // namespace backline
