#include "tools/editor/StartInfo.h"

#include "concert/level/MetreHelpers.h"
#include "model/data/StaticData.h"
#include "model/user/Inventory.h"
#include "tools/editor/TempoHelpers.h"
#include "tools/editor/files/EditableLevel.h"

namespace backline::editor {
namespace {

constexpr int LatestStartBeat = 500'000;
constexpr float LatestSecond = 3600;

void Require(bool holds, std::string_view fault) {
    if (!holds)
        Throw(ExceptionType::InvalidArgument, "{}", fault);
}

bool IsSongTime(float seconds) {
    return seconds >= 0 && seconds <= LatestSecond;
}

} // namespace

RhythmGameStartInfo GetStartInfo(const LevelEditorData& data) {
    const StaticData& tables = StaticData::Instance();
    const PerformanceDescription& performance = tables.PerformanceById.at(data.LoadSettings.PerformanceId);
    RhythmGameStartInfo startInfo{
        .PerformanceId = performance.Id,
        .Performance = performance,
        .PerformanceDifficulty = data.Level().Difficulty,
        .SongId = data.Level().SongId,
        .LevelInfo = data.Level(),
        .Performers = InventoryReadWrapper::GetDefaultPerformers(),
        .GestureWeights =
            std::map<RhythmGameGesture, float>(tables.GestureWeights.begin(), tables.GestureWeights.end()),
        .BeatIndex = TempoHelpers::CurrentBeatIndex(data),
        .TimeToCross = performance.FretTime,
    };
    RequirePlayable(startInfo);
    return startInfo;
}

void RequirePlayable(const RhythmGameStartInfo& startInfo) {
    RequireEditable(MetreHelpers::Validate(startInfo.LevelInfo));
    Require(startInfo.Performance && !startInfo.IsBattleOfTheBands, "It names no concert");
    Require(!EnumName(startInfo.PerformanceDifficulty).empty(), "Its difficulty is unknown");
    Require(startInfo.TimeToCross > 0 && IsSongTime(startInfo.TimeToCross), "Its notes would never arrive");
    Require(startInfo.BeatIndex <= LatestStartBeat && IsSongTime(startInfo.StartTime) && IsSongTime(startInfo.EndTime),
            "It starts or ends outside any song");
    for (const auto gesture : {RhythmGameGesture::Tap, RhythmGameGesture::Hold, RhythmGameGesture::Flick})
        Require(startInfo.GestureWeights && startInfo.GestureWeights->contains(gesture), "A gesture has no weight");

    Require(StaticData::HasInstance(), "The game is still starting");
    const StaticData& tables = StaticData::Instance();
    Require(tables.SongDetailsById.contains(startInfo.SongId),
            fmt::format("The game has no song with the id {}", startInfo.SongId));
    for (const PerformerPtr& performer : startInfo.Performers)
        Require(tables.PerformersById.contains(performer->Id()), "The game lacks one of its performers");
}

} // namespace backline::editor
