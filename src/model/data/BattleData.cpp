/*
 * Pairs the fields of the battle records with short JSON keys, and handles the period of an event.
 * ConvertTime turns the designer's texts into Unix seconds, which are what IsCurrent compares and
 * MapJson carries, so it must run first when only the texts are set.
 */
#include "model/data/BattleData.h"

#include "platform/base/Json.h"

namespace backline {
namespace {

std::int64_t UnixSecondsOfDate(const std::string& text) {
    const auto time = DateTime::Parse(text);
    if (!time)
        Throw(ExceptionType::Format, "'{}' is not a date", text);
    return time->UnixSeconds();
}

} // namespace

void BattleOfTheBandsPerformance::MapJson(JsonMap& json) {
    json("id", Id)("v", Venue)("di", Difficulty)("sid", SongId)("ln", RhythmLevelName);
    json("st", StartTime)("et", EndTime)("ft", FretTime)("ci", CrowdInfoData);
}

void BattleOfTheBandsScoringData::MapJson(JsonMap& json) {
    json("id", Id)("pid", PerformanceId)("lid", LeaderboardId);
    json("rtt", RewardTierThresholds)("rtc", RewardTierContainerIds)("en", EnergyCost)("hcc", HardCurrencyRetryCost);
}

bool BattleOfTheBandsScheduleData::IsCurrent(DateTime now) const {
    // The start counts and the end does not: a period from 100 to 200 is current at 100 and at 199
    // but not at 200, so back-to-back events never overlap.
    return StartTimeUTC <= now.UnixSeconds() && now.UnixSeconds() < EndTimeUTC;
}

void BattleOfTheBandsScheduleData::ConvertTime() {
    StartTimeUTC = UnixSecondsOfDate(StartTime);
    // If this text cannot be parsed, the exception leaves StartTimeUTC already changed.
    EndTimeUTC = UnixSecondsOfDate(EndTime);
}

void BattleOfTheBandsScheduleData::MapJson(JsonMap& json) {
    json("id", Id)("sd", ScoringDatas)("st", StartTimeUTC)("et", EndTimeUTC);
}

} // namespace backline
