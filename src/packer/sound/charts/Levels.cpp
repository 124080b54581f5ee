/*
 * Turns a song into a level for one difficulty. DeriveLevel derives the chart and checks it, so a
 * faulty chart throws before any level is built. Each note then becomes a tap, hold or flick in
 * its lane, placed by beat and piece, while MetreOf describes the tempo those places are read
 * against.
 */
#include "packer/sound/charts/Levels.h"

#include "packer/sound/charts/Chart.h"
#include "platform/base/Numbers.h"

#include <fmt/format.h>

namespace backline::score {
namespace {

/// The outermost lanes flick outwards. A lane accepts the neighbouring directions, so plain up and down always serve.
GestureDirection DirectionOf(const ChartNote& note, PerformanceDifficulty difficulty) {
    using enum GestureDirection;
    const bool isUp = note.Flicks == Flick::Up;
    if (difficulty != PerformanceDifficulty::Easy && note.Lane == 0)
        return isUp ? NorthWest : SouthWest;
    if (difficulty != PerformanceDifficulty::Easy && note.Lane == LaneCount - 1)
        return isUp ? NorthEast : SouthEast;
    return isUp ? North : South;
}

MetreData MetreOf(const Score& song) {
    MetreData metre{.Bpm = song.Bpm, .BeatsPerBar = BeatsPerBar, .PiecesPerBeat = song.PiecesPerBeat};
    // The first beat's length is the yardstick for the others. This needs at least two entries and
    // a list that starts at 0.
    const std::int64_t firstBeat = song.BeatTimes[1];
    const auto changesTempo = [&](std::int64_t start, std::int64_t end) { return end - start != firstBeat; };
    // Beat times are stored only if some beat differs from the first; a steady song is described
    // by its tempo alone.
    if (std::ranges::adjacent_find(song.BeatTimes, changesTempo) != song.BeatTimes.end()) {
        metre.BeatTimes = song.BeatTimes;
        // Scoring counts a hold's ticks from this one tempo, so it is the song's mean.
        metre.Bpm = RoundToInt(static_cast<double>(song.BeatTimes.size() - 1) * 60 / song.Duration());
    }
    return metre;
}

} // namespace

RhythmGameLevelInfo DeriveLevel(const Score& song, PerformanceDifficulty difficulty) {
    // The difficulty's number is the index into ChartStyles, so the two must keep the same order;
    // `at` throws on a number beyond the table.
    const std::vector<ChartNote> chart = DeriveChart(song, ChartStyles.at(static_cast<std::size_t>(difficulty)));
    CheckChart(song, chart);

    RhythmGameLevelInfo level{
        .LevelName = fmt::format("{}_{}", song.Name, EnumName(difficulty)),
        .Metre = MetreOf(song),
        .Lanes = std::vector<LaneInformation>(LaneCount),
        .TrackName = song.Name,
        .SongId = song.SongId,
        .Difficulty = difficulty,
    };
    for (const ChartNote& note : chart) {
        const auto cell = MetreCoordinates::FromPieceIndex(note.Start, song.PiecesPerBeat);
        ItemInformation item{RhythmGameGesture::Tap, cell.Beat, cell.Piece};
        if (note.HoldLength > 0) {
            item.Type = RhythmGameGesture::Hold;
            // With 4 pieces to a beat, a hold of 6 pieces is stored as 1 beat and 2 pieces.
            item.HoldGesture = {note.HoldLength / song.PiecesPerBeat, note.HoldLength % song.PiecesPerBeat};
        } else if (note.Flicks != Flick::None) {
            item.Type = RhythmGameGesture::Flick;
            item.FlickDirection = DirectionOf(note, difficulty);
        }
        level.Lanes[note.Lane].Items.insert(item);
    }
    return level;
}

} // namespace backline::score
