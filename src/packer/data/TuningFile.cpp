/*
 * Reads the numbers that tune the game: general settings, energy, device limits, gesture weights,
 * crowd meters, tunables and title data. ReadTuning stores each group in the static data or the
 * title data. Where the game counts on certain entries, it defines the names it reads and then
 * refers to the required ones, so that a gap in the file shows up as an unresolved reference.
 */
#include "model/rules/KnownIds.h"
#include "packer/data/DataBuild.h"

namespace backline::data {

namespace {

General ReadGeneral(const Entry& root) {
    const Entry ratings = root.Child("RatingsPrompt");
    const Entry flashback = root.Child("Flashback");
    // The three keys are fixed here; the counts and delays come from the file.
    return {
        .RatingsPromptBootTimes = ratings.Count("hubVisits"),
        .RatingsPromptSongsPlayed = ratings.Count("concerts"),
        .RPBootTimesKey = "RatingsPromptBootTimes",
        .RPSongsPlayedKey = "RatingsPromptSongsPlayed",
        .RPHasShownInSessionKey = "RatingsPromptShown",
        .StarterPackEnThreshold = root.Child("StarterPack").Count("spentEnergy"),
        .FtueFlashBackStartDelay = flashback.Get<float>("startDelay"),
        .FtueFlashBackTimelineStartDelay = flashback.Get<float>("timelineDelay"),
        .FtueFlashBackFinishDelay = flashback.Get<float>("finishDelay"),
    };
}

CrowdMeterTuning ReadCrowdMeter(const Entry& meter) {
    constexpr std::size_t LevelCount = 7;
    // The order in the file matters: miss, great, perfect, perfect plus. Swapped values would
    // still be read without complaint.
    const auto points = meter.List<float>("points", 4);
    CrowdMeterTuning tuning{
        .Difficulty = meter.Get<PerformanceDifficulty>("difficulty"),
        .StartingPoints = meter.Count("start"),
        .TapGestureMultiplier = meter.Get<float>("tap"),
        .HoldGestureMultiplier = meter.Get<float>("hold"),
        .FlickGestureMultiplier = meter.Get<float>("flick"),
        .MissPoints = points[0],
        .GreatHitPoints = points[1],
        .PerfectHitPoints = points[2],
        .PerfectPlusHitPoints = points[3],
    };

    // Three parallel lists: the same position in each describes one level, and the loop below
    // joins them into rows.
    const auto levels = meter.List<int>("levels", LevelCount);
    const auto hits = meter.List<float>("hits", LevelCount);
    const auto misses = meter.List<float>("misses", LevelCount);
    meter.Check(std::ranges::is_sorted(levels), "the levels must rise");
    // Taking the first and last level as bottom and top relies on the order checked just above.
    // Both bounds are strict: with levels from 0 to 100, a start of 50 passes but 0 or 100 does
    // not.
    meter.Check(levels.front() < tuning.StartingPoints && tuning.StartingPoints < levels.back(),
                "the meter must start between its bottom and its top");
    for (std::size_t level = 0; level < LevelCount; ++level)
        tuning.LevelTuningThresholds.push_back({levels[level], hits[level], misses[level]});
    return tuning;
}

TunableDescription ReadTunable(const Entry& entry) {
    TunableDescription tunable{entry.Get("id"), entry.Get<TunableType>("type"), entry.Get("value")};
    // The value is kept as text, so it is tested by writing the tunable to JSON and reading it
    // back under its declared type. Text such as "abc" for a number is meant to be caught here,
    // when the data is packed.
    entry.Check(TryFromJson<TunableDescription>(ToJson(tunable)).has_value(), "the value is not of that type");
    return tunable;
}

} // namespace

void ReadTuning(DataBuild& build, const Entry& root) {
    StaticData& data = build.Data.Static;
    data.GeneralSettings = ReadGeneral(root);

    const Entry energy = root.Child("Energy");
    data.EnergySystemInfo = {energy.Count("max"), energy.Count("secondsPerPoint")};
    const Entry device = root.Child("LowEndDevice");
    data.DevicePerformanceConfigurations = {{device.Count("systemMemory"), device.Count("graphicsMemory")}};

    for (const Entry& entry : root.Children("Gesture")) {
        data.GestureTuning.push_back({entry.Get<RhythmGameGesture>("name"), entry.Get<float>("weight")});
        entry.Check(data.GestureTuning.back().Weight > 0, "a weight must be above 0");
        build.Define(entry, "gesture weight", EnumName(data.GestureTuning.back().Gesture));
    }
    // These three gestures must each have a weight in the file.
    for (const auto gesture : {"Tap", "Hold", "Flick"})
        build.Refer(root, "gesture weight", gesture);

    for (const Entry& entry : root.Children("CrowdMeter")) {
        data.CrowdMeterTuning.push_back(ReadCrowdMeter(entry));
        build.Define(entry, "crowd meter", EnumName(data.CrowdMeterTuning.back().Difficulty));
    }
    // Goes through the enum itself, so a difficulty added there also needs a crowd meter in the
    // file.
    for (const auto& difficulty : EnumEntries<PerformanceDifficulty>)
        build.Refer(root, "crowd meter", difficulty.Name);

    for (const Entry& entry : root.Children("Tunable")) {
        data.Tunables.push_back(ReadTunable(entry));
        build.Define(entry, "tunable", data.Tunables.back().Id);
    }
    build.Refer(root, "tunable", KnownIds::MaxShardFusionCount);
    // Comes after the definitions and references made above. The title data below adds neither, so
    // it may follow.
    build.CheckReferences();

    // Stored as raw text under its key; if a key is repeated, the later text replaces the earlier.
    for (const Entry& entry : root.Children("TitleData"))
        build.Data.TitleData[entry.Get("key")] = entry.OwnText();
}

} // namespace backline::data
