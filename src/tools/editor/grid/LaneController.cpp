/*
 * Fills a column of the grid with cells and shows the level's items in them.
 * LaneController::Redraw first settles a look for each visible row, then moves each pooled cell to
 * its place and passes the look to one of the two Display overloads. A cell remembers its lane and
 * coordinates from MoveTo, and a click hands them to ProcessClick. Initialize must come first,
 * because the other steps read the data that it stores.
 */
#include "tools/editor/grid/LaneController.h"

#include "tools/editor/LevelEditorHelpers.h"
#include "tools/editor/TempoHelpers.h"

namespace backline::editor {

BACKLINE_MEMBERS(ItemController, OnClick, _button, _background, _rim, _trail, _hover, _arrow);
BACKLINE_MEMBERS(LaneController, _elements);

void UpdatePosition(LayoutRect& element, const LevelEditorData& data, MetreCoordinates cell) {
    element.SetAnchoredPosition({0, TempoHelpers::CoordinatesToPosition(data, cell)});
}

void UpdateHeight(LayoutRect& element, const LevelEditorData& data, MetreCoordinates cell) {
    element.SetSizeDelta({0, TempoHelpers::PieceHeight(data, cell)});
}

float ItemController::Angle(GestureDirection direction) {
    // Indexed by the enum's value, so the two orders must match. Negative angles turn clockwise:
    // index 2 gives a quarter turn that way.
    constexpr std::array<float, 8> Angles{0, -45, -90, -135, 180, 135, 90, 45};
    // This must stay ahead of the lookup, which has no bounds check of its own.
    if (EnumName(direction).empty())
        Throw(ExceptionType::OutOfRange, "direction");
    return Angles[static_cast<std::size_t>(direction)];
}

void ItemController::Initialize(std::shared_ptr<LevelEditorData> data) {
    _data = std::move(data);
}

void ItemController::MoveTo(int lane, MetreCoordinates cell) {
    _lane = lane;
    _coordinates = cell;
    UpdatePosition(_button->Layout(), *_data, cell);
    UpdateHeight(_button->Layout(), *_data, cell);
}

// Shows a cell without a note's head. Cells are reused, so each part is set here, including the
// rim and arrow that an earlier note may have left on.
void ItemController::Display(DisplayMode mode) {
    _button->SetEnabled(mode != DisplayMode::OutOfBounds);
    _background->SetEnabled(mode != DisplayMode::OutOfBounds);
    _background->Color = _data->DisplaySettings.ColorScheme[mode];
    _trail->SetEnabled(mode == DisplayMode::HoldMiddle || mode == DisplayMode::HoldEnd);
    _rim->SetEnabled(false);
    _arrow->SetEnabled(false);
}

void ItemController::Display(const ItemInformation& item) {
    const Color color = _data->DisplaySettings.ColorScheme[item.Type];
    _button->SetEnabled(true);
    _background->SetEnabled(true);
    _background->Color = color;
    _trail->SetEnabled(false);
    _rim->SetEnabled(true);
    // Takes the note's colour but keeps the rim's own opacity.
    _rim->ShadowColor = color.WithAlpha(_rim->ShadowColor.A);
    _arrow->SetEnabled(item.Type == RhythmGameGesture::Flick);
    // The direction is read only for a flick, so Angle can't throw over its value in other notes.
    if (_arrow->IsEnabled())
        _arrow->Owner().SetRotation({0, 0, Angle(item.FlickDirection)});
}

void ItemController::OnClick() {
    LevelEditorHelpers::ProcessClick(*_data, _lane, _coordinates);
}

void LaneController::Initialize(std::shared_ptr<LevelEditorData> data, int laneIndex) {
    _data = std::move(data);
    _laneIndex = laneIndex;
    Owner().Name = fmt::format("Lane{}", laneIndex + 1);
}

void LaneController::Redraw() {
    const int rowCount = _data->DisplaySettings.RowsToShow();
    const int rowsBelowCaret = _data->DisplaySettings.RowsBelowCaret();
    // The callback reaches only cells that join; those already here keep their data.
    _elements.SetRentedCount(rowCount, [&](ItemController& cell, int) { cell.Initialize(_data); });

    const int piecesPerBeat = _data->Level().Metre.PiecesPerBeat;
    const int first = TempoHelpers::FirstShownPiece(*_data);
    const int pieceCount = TempoHelpers::TotalPieceCount(*_data);

    // Settled before any cell hears of it, so that a cell which keeps its look is left alone.
    std::vector<std::variant<DisplayMode, ItemInformation>> looks;
    looks.reserve(rowCount);
    for (int piece = first; piece < first + rowCount; ++piece)
        looks.emplace_back(piece >= 0 && piece < pieceCount ? DisplayMode::None : DisplayMode::OutOfBounds);
    for (const ItemInformation& item : _data->Level().Lanes.at(_laneIndex).Items) {
        // Counted from the first visible row, so it is negative for an item that starts before the
        // window. Such a hold may still reach into view, which is why the loop goes on.
        const int head = MetreCoordinates::ToPieceIndex(ByCell::CellOf(item), piecesPerBeat) - first;
        if (head >= 0 && head < rowCount)
            looks[head] = item;
        if (item.Type != RhythmGameGesture::Hold)
            continue;
        // A head at -2 with a duration of 5 pieces ends at row 3: rows 0 to 2 are the middle and
        // row 3 the end. The limits keep the writes within the looks, and an end above the window
        // leaves just middle cells.
        const int end = head + MetreCoordinates::ToPieceIndex(item.HoldGesture.Duration(), piecesPerBeat);
        for (int row = std::max(head + 1, 0); row <= std::min(end, rowCount - 1); ++row)
            looks[row] = row == end ? DisplayMode::HoldEnd : DisplayMode::HoldMiddle;
    }

    for (int row = 0; row < rowCount; ++row) {
        ItemController& cell = *_elements.Rented()[row];
        // Rows below the caret get negative numbers.
        cell.Owner().Name = fmt::format("Row{}", row - rowsBelowCaret);
        cell.MoveTo(_laneIndex, MetreCoordinates::FromPieceIndex(first + row, piecesPerBeat));
        // The type held picks the overload: a mode for empty cells and hold parts, an item for a
        // note's head.
        std::visit([&](const auto& look) { cell.Display(look); }, looks[row]);
    }
}

} // namespace backline::editor
