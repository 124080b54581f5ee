/*
 * Decides whether a level may enter the editor, throwing at the first rule it breaks.
 * ParseEditableLevel validates the parsed text first, because RequireEditable reads the beat times
 * without asking whether they are there.
 */
#include "tools/editor/files/EditableLevel.h"

#include "concert/level/MetreHelpers.h"
#include "platform/base/Exception.h"

#include <algorithm>

namespace backline::editor {
namespace {

// Within these, the rows of the longest song that can be loaded are counted in 32 bits.
constexpr int MostBpm = 6000;
// In microseconds, as beat times are: 60,000,000 / 6000 gives 10,000, a hundredth of a second.
constexpr std::int64_t ShortestBeat = 60'000'000 / MostBpm;
constexpr int EarliestOffset = -3'600'000;

void Require(bool holds, std::string_view fault) {
    if (!holds)
        Throw(ExceptionType::Format, "The level cannot be edited: {}", fault);
}

} // namespace

void RequireEditable(const RhythmGameLevelInfo& level) {
    level.OnJsonRead();
    const MetreData& metre = level.Metre;
    const auto& times = metre.BeatTimes.value();
    const auto isTooShort = [](std::int64_t start, std::int64_t end) { return end - start < ShortestBeat; };
    // Neighbouring beats are compared pair by pair. Times that repeat or run backwards give a gap
    // of zero or less, so they are refused as well.
    Require(metre.Bpm <= MostBpm && std::ranges::adjacent_find(times, isTooShort) == times.end(),
            "its tempo is too fast");
    // The offset is in milliseconds, hence the division; both may lie at most an hour before the
    // song.
    Require(metre.Offset >= EarliestOffset && times.front() / 1000 >= EarliestOffset, "it starts long before its song");
    Require(metre.BeatsPerBar >= 1, "it has less than one beat to a bar");
    Require(!EnumName(level.Difficulty).empty(), "its difficulty is unknown");
    Require(!level.Lanes.empty(), "it has no lanes");
    Require(std::ssize(level.Lanes) <= ConcertLaneCount, "it has more lanes than a concert");
    for (const LaneInformation& lane : level.Lanes) {
        // The direction is checked on every note, whatever its gesture.
        for (const ItemInformation& item : lane.Items)
            Require(!EnumName(item.FlickDirection).empty(), "a note flicks in an unknown direction");
    }
}

RhythmGameLevelInfo ParseEditableLevel(std::string_view json) {
    RhythmGameLevelInfo level = MetreHelpers::Validate(RhythmGameLevelInfo::Parse(json));
    RequireEditable(level);
    return level;
}

} // namespace backline::editor
