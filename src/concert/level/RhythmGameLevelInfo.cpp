/*
 * Maps a level to and from JSON, and refuses one that the grid's arithmetic could not handle. The
 * metre sorts its beat times and drops duplicates when it is read, and the level's own check
 * relies on that order. The check goes from the metre to the notes, each step making the next
 * one's arithmetic possible.
 */
#include "concert/level/RhythmGameLevelInfo.h"

#include "concert/level/MetreHelpers.h"
#include "platform/base/Json.h"

#include <algorithm>

namespace backline {
namespace {

// Far beyond any song, and small enough that the grid's arithmetic cannot overflow.
constexpr int MostPiecesPerBeat = 1000;
constexpr int MostBeats = 500'000;
constexpr std::int64_t LatestMicrosecond = 1'000'000'000'000;

void Require(bool holds, std::string_view fault) {
    if (!holds)
        Throw(ExceptionType::Format, "The level cannot be played: {}", fault);
}

// At the limits a cell's index is 500000 * 1000 + 500000, so even the sum of two, 1001000000, fits
// an `int`.
bool IsInReach(MetreCoordinates crd) {
    return crd.Beat >= -MostBeats && crd.Beat <= MostBeats && crd.Piece >= -MostBeats && crd.Piece <= MostBeats;
}

} // namespace

void HoldGestureInfo::MapJson(JsonMap& json) {
    json("DurationBeat", DurationBeat)("DurationPiece", DurationPiece);
}

void ItemInformation::MapJson(JsonMap& json) {
    json("Type", Type)("Beat", Beat)("Piece", Piece)("HoldGesture", HoldGesture)("FlickDirection", FlickDirection);
}

void LaneInformation::MapJson(JsonMap& json) {
    json("Items", Items);
}

void MetreData::MapJson(JsonMap& json) {
    json("Bpm", Bpm)("Offset", Offset)("BeatsPerBar", BeatsPerBar)("PiecesPerBeat", PiecesPerBeat);
    json("BeatTimes", BeatTimes);
}

void MetreData::OnJsonRead() {
    if (!BeatTimes)
        return;
    // Sorting comes first because `unique` drops just neighbouring equals: {500000, 0, 500000}
    // becomes {0, 500000}.
    std::ranges::sort(*BeatTimes);
    // Not ranges::unique, which the fuzzer's Clang 14 cannot compile.
    BeatTimes->erase(std::unique(BeatTimes->begin(), BeatTimes->end()), BeatTimes->end());
}

// The beat times stay absent, so the level must pass through `MetreHelpers::Validate` before its
// times are asked for.
RhythmGameLevelInfo RhythmGameLevelInfo::New(int laneCount) {
    return {.Metre = MetreData::Default(), .Lanes = std::vector<LaneInformation>(laneCount)};
}

RhythmGameLevelInfo RhythmGameLevelInfo::Parse(std::string_view json) {
    auto level = FromJson<std::optional<RhythmGameLevelInfo>>(json);
    Require(level.has_value(), "the file holds no level");
    return std::move(*level);
}

void RhythmGameLevelInfo::MapJson(JsonMap& json) {
    json("LevelName", LevelName)("Metre", Metre)("Lanes", Lanes)("TrackName", TrackName);
    json("SongId", SongId)("Difficulty", Difficulty);
}

void RhythmGameLevelInfo::OnJsonRead() const {
    // A metre equal to the default-constructed one counts as left out, and is reported as such
    // before its zeros fail the checks below.
    Require(Metre != MetreData{}, "it has no metre");
    Require(Metre.Bpm >= 1, "its tempo is below 1");
    Require(Metre.PiecesPerBeat >= 1, "it has less than one piece to a beat");
    Require(Metre.PiecesPerBeat <= MostPiecesPerBeat, "it has too many pieces to a beat");

    // `value_or` works out its argument even when beat times are present, so the tempo must
    // already be known not to be 0.
    const auto times = Metre.BeatTimes.value_or(MetreHelpers::CalculateBeatTimesFromBpm(Metre.Bpm, Metre.Offset));
    Require(times.size() >= 2, "it has fewer than two beat times");
    Require(times.front() >= -LatestMicrosecond && times.back() <= LatestMicrosecond, "a beat time is out of range");
    // With 4 pieces, an interval of 3 microseconds would give pieces of length 0, by which
    // `TimeToCoordinates` would divide; 4 is just enough.
    const auto isTooShort = [&](std::int64_t start, std::int64_t end) { return end - start < Metre.PiecesPerBeat; };
    Require(std::ranges::adjacent_find(times, isTooShort) == times.end(),
            "a beat is shorter than a microsecond a piece");

    for (const LaneInformation& lane : Lanes) {
        for (const ItemInformation& item : lane.Items) {
            const MetreCoordinates length = item.HoldGesture.Duration();
            // This has to precede the conversion below, which could otherwise overflow. Pieces may
            // be negative: a length of (1, -2) with 4 pieces is 2 pieces, and passes.
            Require(IsInReach(ByCell::CellOf(item)) && IsInReach(length), "a note is out of range");
            // A hold that ends before it starts would be worth negative ticks, and cost every other note its points.
            Require(MetreCoordinates::ToPieceIndex(length, Metre.PiecesPerBeat) >= 0, "a hold has a negative length");
        }
    }
}

} // namespace backline
