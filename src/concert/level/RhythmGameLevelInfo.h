#pragma once

#include "concert/level/MetreCoordinates.h"
#include "model/data/Enums.h"
#include "platform/base/Enum.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace backline {

class JsonMap;

/// A concert's lanes, to which its playfield is held: a level whose lanes go beyond them cannot be played whole.
inline constexpr int ConcertLaneCount = 6;

/// Clockwise.
enum class GestureDirection { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };
BACKLINE_ENUM(GestureDirection, North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest)

struct HoldGestureInfo {
    int DurationBeat = 0;
    int DurationPiece = 0;

    MetreCoordinates Duration() const { return {DurationBeat, DurationPiece}; }

    bool operator==(const HoldGestureInfo&) const = default;
    void MapJson(JsonMap& json);
};

/// A note. A lane orders its items by cell alone (`ByCell`), while `==` compares everything.
struct ItemInformation {
    RhythmGameGesture Type{};
    int Beat = 0;
    int Piece = 0;
    HoldGestureInfo HoldGesture;
    GestureDirection FlickDirection{};

    bool operator==(const ItemInformation&) const = default;
    void MapJson(JsonMap& json);
};

namespace ItemInformationExtensions {

constexpr MetreCoordinates Coordinates(const ItemInformation& item) {
    return {item.Beat, item.Piece};
}

/// Does not normalise.
constexpr ItemInformation WithCoordinates(ItemInformation item, MetreCoordinates crd) {
    item.Beat = crd.Beat;
    item.Piece = crd.Piece;
    return item;
}

constexpr ItemInformation WithCoordinatesAdded(const ItemInformation& item, MetreCoordinates crd, int piecesPerBeat) {
    return WithCoordinates(item, MetreCoordinates::Sum(Coordinates(item), crd, piecesPerBeat));
}

constexpr ItemInformation WithCoordinatesSubtracted(const ItemInformation& item, MetreCoordinates crd,
                                                    int piecesPerBeat) {
    return WithCoordinates(item, MetreCoordinates::Difference(Coordinates(item), crd, piecesPerBeat));
}

} // namespace ItemInformationExtensions

/// Orders items by their cells, and lets a lane be searched with a bare cell.
struct ByCell {
    using is_transparent = void;

    static MetreCoordinates CellOf(MetreCoordinates cell) { return cell; }
    static MetreCoordinates CellOf(const ItemInformation& item) { return ItemInformationExtensions::Coordinates(item); }
    bool operator()(const auto& a, const auto& b) const { return CellOf(a) < CellOf(b); }
};

struct LaneInformation {
    std::set<ItemInformation, ByCell> Items;

    bool operator==(const LaneInformation&) const = default;
    void MapJson(JsonMap& json);
};

/// A level's tempo grid.
struct MetreData {
    int Bpm = 0;
    int Offset = 0; ///< Of the first beat, in milliseconds.
    int BeatsPerBar = 0;
    int PiecesPerBeat = 0;
    /// When each beat starts, in microseconds, ascending and distinct. Later beats repeat the last interval.
    std::optional<std::vector<std::int64_t>> BeatTimes;

    static MetreData Default() { return {.Bpm = 60, .Offset = 0, .BeatsPerBar = 4, .PiecesPerBeat = 4}; }

    bool operator==(const MetreData&) const = default;
    void MapJson(JsonMap& json);
    void OnJsonRead();
};

/// One chart of one song. It is a value: an edit works on a copy.
struct RhythmGameLevelInfo {
    std::string LevelName;
    MetreData Metre;
    std::vector<LaneInformation> Lanes;
    std::string TrackName;
    int SongId = 0;
    PerformanceDifficulty Difficulty{};

    /// Empty lanes on the default metre.
    static RhythmGameLevelInfo New(int laneCount);
    /// Reads a level file. Throws Format, saying why, when it is malformed or outside the grid's limits.
    static RhythmGameLevelInfo Parse(std::string_view json);

    bool operator==(const RhythmGameLevelInfo&) const = default;
    void MapJson(JsonMap& json);
    /// However a level is read, the grid's limits are checked.
    void OnJsonRead() const;
};

} // namespace backline
