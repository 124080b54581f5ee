/*
 * Builds the record that starts a concert from the editor's data, and checks that such a record
 * can be played. GetStartInfo fills the record from the level, the chosen performance and the
 * caret, then passes it through RequirePlayable before returning it. RequirePlayable also takes
 * records from elsewhere, so it checks the level and times first and then looks up the song and
 * performers in the game's tables. The first check that fails throws, and its message is the
 * reason.
 */
#include "tools/editor/StartInfo.h"

#include "concert/level/MetreHelpers.h"
#include "model/data/StaticData.h"
#include "model/user/Inventory.h"
#include "tools/editor/TempoHelpers.h"
#include "tools/editor/files/EditableLevel.h"

namespace backline::editor {
namespace {

constexpr int LatestStartBeat = 500'000;
// Slower than this, a note would seem to hang in the air; every concert's notes take two seconds or less.
constexpr float SlowestCrossing = 10;

// The fault is passed as an argument, so braces in it are not read as a format. Callers build the
// text even when the check holds.
void Require(bool holds, std::string_view fault) {
    if (!holds)
        Throw(ExceptionType::InvalidArgument, "{}", fault);
}

// Both ends count as inside. A NaN fails the comparisons and is refused too.
bool IsSongTime(float seconds) {
    return seconds >= 0 && seconds <= LongestSong;
}

/// When the last note ends: a hold ends with its length.
float LastMoment(const RhythmGameLevelInfo& level) {
    // A level without notes ends at 0, which passes as a song time.
    float last = 0;
    for (const LaneInformation& lane : level.Lanes) {
        for (const ItemInformation& item : lane.Items) {
            // The length is added in beats and pieces before the conversion to seconds, so a hold
            // that crosses a tempo change ends at the right moment.
            const auto end = MetreCoordinates::Sum(ItemInformationExtensions::Coordinates(item),
                                                   item.HoldGesture.Duration(), level.Metre.PiecesPerBeat);
            last = std::max(last, MetreHelpers::CoordinatesToTime(level.Metre, end));
        }
    }
    return last;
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
    // The level checks below read this validated copy; the record itself is left as it came.
    const RhythmGameLevelInfo level = MetreHelpers::Validate(startInfo.LevelInfo);
    RequireEditable(level);
    Require(startInfo.Performance && !startInfo.IsBattleOfTheBands, "It names no concert");
    Require(!EnumName(startInfo.PerformanceDifficulty).empty(), "Its difficulty is unknown");
    Require(startInfo.TimeToCross > 0 && startInfo.TimeToCross <= SlowestCrossing,
            fmt::format("Its notes take {} s to arrive", startInfo.TimeToCross));
    // Far past any song the grid's arithmetic would overflow.
    const bool startsInSong = startInfo.BeatIndex <= LatestStartBeat &&
                              IsSongTime(MetreHelpers::BeatToTime(level.Metre, startInfo.BeatIndex));
    Require(startsInSong && IsSongTime(startInfo.StartTime) && IsSongTime(startInfo.EndTime),
            "It starts or ends outside any song");
    Require(IsSongTime(LastMoment(level)), "Its notes go on after the end of any song");
    for (const auto gesture : {RhythmGameGesture::Tap, RhythmGameGesture::Hold, RhythmGameGesture::Flick})
        Require(startInfo.GestureWeights && startInfo.GestureWeights->contains(gesture), "A gesture has no weight");

    // This has to come before Instance(), as the remaining checks look things up in the tables.
    Require(StaticData::HasInstance(), "The game is still starting");
    const StaticData& tables = StaticData::Instance();
    Require(tables.SongDetailsById.contains(startInfo.SongId),
            fmt::format("The game has no song with the id {}", startInfo.SongId));
    for (const PerformerPtr& performer : startInfo.Performers)
        Require(tables.PerformersById.contains(performer->Id()), "The game lacks one of its performers");
    const auto isSinger = [](const PerformerPtr& performer) { return performer->Role() == CharacterRole::Vocals; };
    // An empty band fails here as well, since any_of finds nothing in it.
    Require(std::ranges::any_of(startInfo.Performers, isSinger), "Its band has no singer");
}

} // namespace backline::editor
