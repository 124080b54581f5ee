/*
 * Pairs the fields of the concert records with short JSON keys, and turns a designer's ranges for
 * the crowd meter into the flat list of thresholds that the document carries.
 */
#include "model/data/ConcertData.h"

#include "platform/base/Json.h"

namespace backline {

void CrowdInfo::MapJson(JsonMap& json) {
    json("id", Id)("gg", GoodGenres)("bg", BadGenres)("b", Bonus)("p", Penalty);
}

void PerformanceDescription::MapJson(JsonMap& json) {
    json("id", Id)("v", VenueType)("ci", CrowdInfo)("di", Difficulty)("sts", StarThresholds)("l", LocalizationNameKey);
    json("rp", RecommendedPower)("pm", PowerMultiplier)("ciis", ChestItemIds)("pcii", PreviewChestItemId);
    json("sr", SubmitResult)("en", EnergyCost)("hcc", HardCurrencyRetryCost)("ln", RhythmGameLevelName);
    json("sid", SongId)("st", StartTime)("et", EndTime)("ft", FretTime)("nfm", NoFailModeActive);
}

void CrowdMeterThreshold::MapJson(JsonMap& json) {
    // The keys go by position, and both multipliers are floats, so swapping them would compile and
    // quietly exchange hits with misses.
    json("Item1", Threshold)("Item2", HitMultiplier)("Item3", MissMultiplier);
}

void CrowdMeterTuning::CreateLevelTuningList(const std::vector<ThresholdRange>& ranges) {
    // A second call replaces the list instead of adding to it.
    LevelTuningThresholds.clear();
    for (const ThresholdRange& range : ranges) {
        // Only the first range adds its From; later ones are taken to start where the one before
        // ended. Ranges 0 to 30 and 30 to 100 give thresholds 0, 30 and 100, the first two with
        // the multipliers of the first range and the last with those of the second. No ranges
        // leave the list empty.
        if (LevelTuningThresholds.empty())
            LevelTuningThresholds.push_back({range.From, range.HitMultiplier, range.MissMultiplier});
        LevelTuningThresholds.push_back({range.To, range.HitMultiplier, range.MissMultiplier});
    }
}

void CrowdMeterTuning::MapJson(JsonMap& json) {
    json("di", Difficulty)("ltt", LevelTuningThresholds)("sp", StartingPoints);
    json("tgm", TapGestureMultiplier)("hgm", HoldGestureMultiplier)("fgm", FlickGestureMultiplier);
    json("mp", MissPoints)("gp", GreatHitPoints)("pp", PerfectHitPoints)("ppp", PerfectPlusHitPoints);
}

void GestureTuning::MapJson(JsonMap& json) {
    json("ge", Gesture)("wm", Weight);
}

void PerformanceStaticData::MapJson(JsonMap& json) {
    json("f", Frequency)("csd", CrowdSwitchDelay)("clb", CrowdLevelBonus)("gfb", GenreFamilyBonus)("ql", QualityLimits);
}

} // namespace backline
