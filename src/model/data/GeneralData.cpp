/*
 * Ties the general settings to their JSON keys and turns loose tunables into typed values. A
 * tunable arrives as text with a type; once both are read, OnJsonRead parses the text into the one
 * member that fits the type, and a bad value stops the reading with an exception.
 */
#include "model/data/GeneralData.h"

#include "platform/base/Json.h"

namespace backline {
namespace {

// Lower-casing lets "True" or "TRUE" pass as JSON's true. It does no harm to numbers, since 1E3
// and 1e3 are equal.
template <class T>
T ParseTunable(const TunableDescription& tunable) {
    const auto value = TryFromJson<T>(ToLower(tunable.Value));
    if (!value)
        Throw(ExceptionType::Format, "Tunable {} is no {}: '{}'", tunable.Id, EnumName(tunable.Type), tunable.Value);
    return *value;
}

} // namespace

void General::MapJson(JsonMap& json) {
    json("RatingsPromptBootTimes", RatingsPromptBootTimes)("RatingsPromptSongsPlayed", RatingsPromptSongsPlayed);
    json("RPBootTimesKey", RPBootTimesKey)("RPSongsPlayedKey", RPSongsPlayedKey);
    json("RPHasShownInSessionKey", RPHasShownInSessionKey)("StarterPackEnThreshold", StarterPackEnThreshold);
    json("FtueFlashBackStartDelay", FtueFlashBackStartDelay);
    json("FtueFlashBackTimelineStartDelay", FtueFlashBackTimelineStartDelay);
    json("FtueFlashBackFinishDelay", FtueFlashBackFinishDelay);
}

void EnergySystem::MapJson(JsonMap& json) {
    json("me", MaxEnergyForRegen)("rr", RegenRate);
}

void Chest::MapJson(JsonMap& json) {
    json("id", Id)("n", Name);
}

void DevicePerformanceConfiguration::MapJson(JsonMap& json) {
    json("msm", MinSystemMemory)("mgm", MinGraphicsMemory);
}

void TunableDescription::MapJson(JsonMap& json) {
    json("id", Id)("t", Type)("v", Value);
}

// Needs Type and Value to be filled already. Only the member for the type is written; the others
// keep their defaults, so a reader must ask for the right one.
void TunableDescription::OnJsonRead() {
    switch (Type) {
    case TunableType::Integer:
        IntegerValue = ParseTunable<int>(*this);
        return;
    case TunableType::Float:
        FloatValue = ParseTunable<float>(*this);
        return;
    case TunableType::Bool:
        BoolValue = ParseTunable<bool>(*this);
        return;
    case TunableType::String:
        // Text is used from Value as it stands, with its case kept.
        return;
    }
    // Reached only when Type holds a number outside the enumeration, as the cases above all
    // return.
    Throw(ExceptionType::General, "Invalid {0}: {1}", "TunableType", static_cast<int>(Type));
}

} // namespace backline
