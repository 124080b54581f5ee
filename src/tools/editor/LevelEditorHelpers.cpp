/*
 * Turns clicks, typed numbers and subdivision changes into edits of the level. The editing
 * functions mostly take lanes or items by value and return the changed copy. ProcessClick picks
 * one by the selected brush, and changed lanes reach the data through SetLevelIfLanesChanged as
 * one undo step and one announcement. Copy stores notes relative to the clicked cell, together
 * with their subdivision, so that Paste can rescale them and move them elsewhere.
 */
#include "tools/editor/LevelEditorHelpers.h"

#include "platform/base/Log.h"
#include "tools/editor/TempoHelpers.h"

namespace backline::editor::LevelEditorHelpers {
namespace {

using namespace ItemInformationExtensions;

bool IsFlick(Brush brush) {
    // Counts on the flicks standing together in Brush, from FlickNorth to FlickNorthWest.
    return brush >= Brush::FlickNorth && brush <= Brush::FlickNorthWest;
}

bool InInterval(MetreCoordinates cell, MetreCoordinates start, int beats) {
    // The end is excluded: one beat from beat 4, piece 2 takes in that cell but not beat 5, piece
    // 2.
    return start <= cell && cell < MetreCoordinates{start.Beat + beats, start.Piece};
}

/// The same note on a grid of another subdivision; nothing when it falls between that grid's rows.
std::optional<ItemInformation> Rescaled(ItemInformation item, int fromPieces, int toPieces) {
    // Piece 3 of 4 becomes 6 of 8, but on a grid of 2 it would be 1.5, so the note is dropped.
    if (item.Piece * toPieces % fromPieces != 0)
        return std::nullopt;
    item.Piece = item.Piece * toPieces / fromPieces;
    // A length that does not fit is rounded down, and the note stays: 3 pieces of 4 become 1 of 2.
    item.HoldGesture.DurationPiece = item.HoldGesture.DurationPiece * toPieces / fromPieces;
    return item;
}

void SetSubdivision(LevelEditorData& data, int piecesPerBeat) {
    RhythmGameLevelInfo level = data.Level();
    const int before = std::exchange(level.Metre.PiecesPerBeat, piecesPerBeat);
    for (LaneInformation& lane : level.Lanes) {
        for (const ItemInformation& item : std::exchange(lane.Items, {})) {
            if (const auto rescaled = Rescaled(item, before, piecesPerBeat))
                lane.Items.insert(*rescaled);
        }
    }
    data.SetLevel(std::move(level));
    data.RegisterChange();
}

void SetLevelIfLanesChanged(LevelEditorData& data, Lanes lanes) {
    // A click without effect must not add an undo step or clear the redo steps.
    if (lanes == data.Level().Lanes)
        return;
    RhythmGameLevelInfo level = data.Level();
    level.Lanes = std::move(lanes);
    data.SetLevel(std::move(level));
    data.RegisterChange();
}

} // namespace

RhythmGameGesture ToGesture(Brush brush) {
    if (brush == Brush::Tap)
        return RhythmGameGesture::Tap;
    if (brush == Brush::HoldStart)
        return RhythmGameGesture::Hold;
    return IsFlick(brush) ? RhythmGameGesture::Flick : RhythmGameGesture::None;
}

GestureDirection ToDirection(Brush brush) {
    // FlickEast stands 2 after FlickNorth and so gives direction 2. For other brushes the
    // difference is meaningless, -3 for Tap, and is not cast.
    const int turns = static_cast<int>(brush) - static_cast<int>(Brush::FlickNorth);
    return IsFlick(brush) ? static_cast<GestureDirection>(turns) : GestureDirection::North;
}

ItemInformation ToItem(Brush brush, MetreCoordinates cell) {
    return {.Type = ToGesture(brush), .Beat = cell.Beat, .Piece = cell.Piece, .FlickDirection = ToDirection(brush)};
}

void ProcessClick(LevelEditorData& data, int lane, MetreCoordinates cell) {
    const RhythmGameLevelInfo& level = data.Level();
    BrushData& brush = data.State.BrushData;
    switch (brush.SelectedBrush) {
    case Brush::EraseArea:
        return SetLevelIfLanesChanged(data, EraseArea(level.Lanes, cell, brush.EraseBeats));
    case Brush::Paste:
        return SetLevelIfLanesChanged(data, Paste(data, cell));
    case Brush::Copy:
        // The level stays as it is, so there is no undo step, but the panels still have to hear of
        // the new buffer.
        brush = Copy(brush, level, cell);
        return data.RegisterChange();
    default:
        Lanes lanes = level.Lanes;
        Items& items = lanes.at(lane).Items;
        items = UpdateItemsOnClick(std::move(items), brush.SelectedBrush, cell, level.Metre.PiecesPerBeat);
        SetLevelIfLanesChanged(data, std::move(lanes));
    }
}

Items UpdateItemsOnClick(Items items, Brush brush, MetreCoordinates cell, int piecesPerBeat) {
    if (brush == Brush::HoldEnd)
        return HoldEnd(std::move(items), cell, piecesPerBeat);

    const ItemInformation note = ToItem(brush, cell);
    if (const auto found = items.find(cell); found != items.end()) {
        // Worked out before the erase, which invalidates `found`. Clicking with the same note
        // again only removes it, and a different note is replaced. Erase has the type None, so it
        // removes without inserting.
        const bool isSame =
            found->Type == note.Type && (!IsFlick(brush) || found->FlickDirection == note.FlickDirection);
        items.erase(found);
        if (isSame)
            return items;
    }
    if (note.Type != RhythmGameGesture::None)
        items.insert(note);
    return items;
}

Items HoldEnd(Items items, MetreCoordinates cell, int piecesPerBeat) {
    // Only the nearest note counts: if that is a tap or a flick, a hold further back keeps its
    // length.
    auto hold = FindPreviousItem(items, cell);
    if (!hold || hold->Type != RhythmGameGesture::Hold)
        return items;
    const auto duration = MetreCoordinates::Difference(cell, Coordinates(*hold), piecesPerBeat);
    hold->HoldGesture = {duration.Beat, duration.Piece};
    // Elements of a set cannot be changed in place. The altered copy has the same coordinates, so
    // it still finds the old note to erase.
    items.erase(*hold);
    items.insert(*hold);
    return items;
}

std::optional<ItemInformation> FindPreviousItem(const Items& items, MetreCoordinates cell) {
    // This is the first note after the cell, so the one before it lies at the cell itself or
    // earlier.
    const auto later = items.upper_bound(cell);
    return later == items.begin() ? std::nullopt : std::optional(*std::prev(later));
}

BrushData Copy(BrushData brush, const RhythmGameLevelInfo& level, MetreCoordinates start) {
    CopyBuffer buffer{.PiecesPerBeat = level.Metre.PiecesPerBeat};
    for (int lane = 0; lane < std::ssize(level.Lanes); ++lane) {
        for (const ItemInformation& item : level.Lanes[lane].Items) {
            if (InInterval(Coordinates(item), start, brush.CopyBeats))
                buffer.Items.emplace_back(lane, WithCoordinatesSubtracted(item, start, buffer.PiecesPerBeat));
        }
    }
    Console::Write(LogLevel::Info, fmt::format("[Level Editor] Copied {} frets to buffer", buffer.Items.size()));
    brush.CopyBuffer = std::move(buffer);
    // Kept apart from CopyBeats, which may change before the paste.
    brush.PasteBeats = brush.CopyBeats;
    return brush;
}

Lanes Paste(const LevelEditorData& data, MetreCoordinates start) {
    const BrushData& brush = data.State.BrushData;
    if (!brush.CopyBuffer)
        return data.Level().Lanes;

    const int piecesPerBeat = data.Level().Metre.PiecesPerBeat;
    // The span is emptied in every lane first, because inserting into a set does not replace a
    // note that is already there.
    Lanes lanes = EraseArea(data.Level().Lanes, start, brush.PasteBeats);
    for (const auto& [lane, copied] : brush.CopyBuffer->Items) {
        const auto item = Rescaled(copied, brush.CopyBuffer->PiecesPerBeat, piecesPerBeat);
        // Notes that fall between the rows are left out, and so are those of lanes this level
        // lacks: with 6 lanes, index 6 has no place.
        if (item && lane < std::ssize(lanes))
            lanes[lane].Items.insert(WithCoordinatesAdded(*item, start, piecesPerBeat));
    }
    // Runs last, because the shift to `start` can carry notes past the end of the song.
    for (LaneInformation& lane : lanes)
        lane.Items = TruncateLaneItems(std::move(lane.Items), TempoHelpers::TotalBeatCount(data));
    return lanes;
}

Lanes EraseArea(Lanes lanes, MetreCoordinates start, int beats) {
    for (LaneInformation& lane : lanes)
        std::erase_if(lane.Items, [&](const auto& item) { return InInterval(Coordinates(item), start, beats); });
    return lanes;
}

RhythmGameLevelInfo TruncateLevel(RhythmGameLevelInfo level, float clipLength) {
    const int beatCount = TempoHelpers::TotalBeatCount(level.Metre, clipLength);
    for (LaneInformation& lane : level.Lanes)
        lane.Items = TruncateLaneItems(std::move(lane.Items), beatCount);
    return level;
}

Items TruncateLaneItems(Items items, int beatCount) {
    // With a count of 100, beats 0 to 99 stay.
    std::erase_if(items, [&](const ItemInformation& item) { return item.Beat < 0 || item.Beat >= beatCount; });
    return items;
}

void DoubleBeatSubdivision(LevelEditorData& data) {
    SetSubdivision(data, data.Level().Metre.PiecesPerBeat * 2);
}

void HalveBeatSubdivision(LevelEditorData& data) {
    // An odd subdivision stays as it is. Going from 4 to 2 drops the notes on pieces 1 and 3, and
    // only Undo brings them back.
    if (const int pieces = data.Level().Metre.PiecesPerBeat; pieces % 2 == 0)
        SetSubdivision(data, pieces / 2);
}

std::optional<int> ParseAndClamp(std::string_view text, int min, int max) {
    text = Trim(text);
    // Takes "+5" as "5" but leaves "+-5" whole, which would otherwise turn into "-5".
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const auto value = ParseNumber<int>(text);
    // std::clamp requires min <= max. Between 1 and 100, "500" gives 100.
    return value ? std::optional(std::clamp(*value, min, max)) : std::nullopt;
}

bool ProcessIntegerInput(LevelEditorData& data, const std::function<void(int)>& setter, std::string_view text, int min,
                         int max) {
    const auto value = ParseAndClamp(text, min, max);
    if (value) {
        // The setter goes first, since the announcement makes the panels redraw from the data.
        setter(*value);
        data.RegisterChange();
    }
    return value.has_value();
}

} // namespace backline::editor::LevelEditorHelpers
