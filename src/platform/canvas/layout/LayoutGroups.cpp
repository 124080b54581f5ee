/*
 * Sizes and places the children of a group, along one axis or in a grid. ContentWidth and
 * ContentHeight report the room wanted, and Arrange shares out the room given. Each of them
 * collects the children afresh through Cells and solves widths before heights, because a child's
 * height may depend on its width. MatchTextSizes then evens out the texts and needs rectangles
 * that are already placed.
 */
#include "platform/canvas/layout/LayoutGroups.h"

#include "platform/canvas/graphics/Text.h"

namespace backline {
namespace {

/// The texts that shrink to fit, on a rectangle and below it, but for those of a group that matches its own.
void CollectFittingTexts(LayoutRect& rect, std::vector<Text*>& texts) {
    for (CanvasElement* element : rect.Elements()) {
        if (auto* text = dynamic_cast<Text*>(element); text && text->MinSize() > 0)
            texts.push_back(text);
    }
    for (LayoutRect* child : rect.ChildRects()) {
        // Two groups would otherwise set the limit of the same texts, and the later would
        // overwrite the earlier.
        if (!child->Group() || !child->Group()->SameTextSize())
            CollectFittingTexts(*child, texts);
    }
}

} // namespace

BACKLINE_MEMBERS(LayoutGroup, SetSpacing, SetAlign, SetSameTextSize);
BACKLINE_MEMBERS(LinearLayout);
BACKLINE_MEMBERS(Row);
BACKLINE_MEMBERS(Column);
BACKLINE_MEMBERS(Grid, SetCell, SetColumns, SetRows);

void LayoutGroup::SetSpacing(glm::vec2 spacing) {
    _spacing = spacing;
    MarkDirty();
}

void LayoutGroup::SetAlign(Anchors align) {
    _align = align.Min;
    MarkDirty();
}

void LayoutGroup::SetSameTextSize(bool same) {
    _sameTextSize = same;
    MarkDirty();
}

void LayoutGroup::MatchTextSizes() {
    if (!_sameTextSize)
        return;
    std::vector<Text*> texts;
    for (const Cell& cell : Cells())
        CollectFittingTexts(*cell.Child, texts);

    // Each is measured alone first; those that had to shrink set the size for all.
    float shared = TextLayout::Unbounded;
    for (Text* text : texts) {
        // The limit of the last pass must go first, or a text would report a size held down by it
        // and could not grow back.
        text->SetLargestSize(TextLayout::Unbounded);
        if (const float fitted = text->FittedSize(); fitted < text->Size())
            shared = std::min(shared, fitted);
    }
    // Texts of size 40 that fit at 40, 32 and 28 are all held to 28. If none had to shrink, this
    // leaves them unbounded.
    for (Text* text : texts)
        text->SetLargestSize(shared);
}

std::span<LayoutGroup::Cell> LayoutGroup::Cells() {
    // The buffer is reused, so a span from an earlier call must not be used after this. Skipped
    // children take neither room nor spacing.
    _cells.clear();
    for (LayoutRect* child : Layout().ChildRects()) {
        if (!child->IsFloating() && !child->IsEmptyGroup())
            _cells.push_back({child});
    }
    return _cells;
}

void LayoutGroup::PlaceIn(const Cell& cell, const Rect& room, glm::vec2 align) {
    LayoutRect& child = *cell.Child;
    // The corner may lie between these two. In a room of 0 to 100 with margins of 10, a child of
    // 40 ranges from 10 to 50, and 0.5 puts it at 30. The child's own anchor goes before the
    // group's alignment.
    const glm::vec2 low = room.Min + child.Margin().Low;
    const glm::vec2 high = room.Max - child.Margin().High - cell.Size;
    child.Place(glm::mix(low, high, child.HasAnchor() ? child.Anchor().Min : align), cell.Size);
}

float LinearLayout::Extent(std::span<const Cell> cells, int axis) const {
    float extent = 0;
    for (const Cell& cell : cells) {
        const float length = cell.Size[axis] + cell.Child->Margin().Total()[axis];
        // Lengths add up along the axis; across it the longest counts.
        extent = axis == _axis ? extent + length + _spacing[axis] : std::max(extent, length);
    }
    // Every cell added a spacing, so the last is taken off: three of 50 with a spacing of 10 make
    // 180 - 10 = 170.
    return axis == _axis && !cells.empty() ? extent - _spacing[axis] : extent;
}

void LinearLayout::ShareRoom(std::span<Cell> cells, float room) const {
    const auto fills = [&](const Cell& cell) { return cell.Child->Mode(_axis) == SizeMode::Fill; };
    float weights = 0;
    for (Cell& cell : cells | std::views::filter(fills)) {
        // Cleared before Extent is called, so that the spare room is what the other children, the
        // margins and the spacing leave.
        cell.Size[_axis] = 0;
        weights += cell.Child->Grow();
    }
    float spare = room - Extent(cells, _axis);
    for (Cell& cell : cells | std::views::filter(fills)) {
        // Divides what is left among the weights that are left, so that a child's limits pass on
        // to those after it. Of 300 for three equal weights, if the first takes only 50, the
        // others get 125 each. Negative room counts as none.
        const float share = weights > 0 ? std::max(spare, 0.0f) * cell.Child->Grow() / weights : 0;
        cell.Size[_axis] = _axis == 0 ? cell.Child->WidthIn(share) : cell.Child->HeightIn(share, cell.Size.x);
        spare -= cell.Size[_axis];
        weights -= cell.Child->Grow();
    }
}

void LinearLayout::SolveWidths(std::span<Cell> cells, float room) const {
    // In a column the widths do not compete, so each child gets the whole room less its margins.
    if (_axis == 1) {
        for (Cell& cell : cells)
            cell.Size.x = cell.Child->WidthIn(room - cell.Child->Margin().Total().x);
        return;
    }
    float shrinkable = 0;
    for (Cell& cell : cells) {
        cell.Size.x = cell.Child->PreferredWidth();
        shrinkable += cell.Child->CanShrink() ? cell.Size.x : 0;
    }
    ShareRoom(cells, room);

    // Rounding must not make a text in a row that fits it give way.
    constexpr float Tolerance = 0.01f;
    const float excess = Extent(cells, 0) - room;
    if (excess <= Tolerance || shrinkable <= 0)
        return;
    for (Cell& cell : cells) {
        // Each gives way in proportion to its width: an excess of 30 over texts of 100 and 200
        // makes them 90 and 180. Widths stop at 0, and what is still too long overflows.
        if (cell.Child->CanShrink())
            cell.Size.x *= std::max(1 - excess / shrinkable, 0.0f);
    }
}

void LinearLayout::SolveHeights(std::span<Cell> cells, float room) const {
    // Reads the width, so SolveWidths must have run. In a column, ShareRoom then replaces the
    // heights of the filling children.
    for (Cell& cell : cells)
        cell.Size.y = cell.Child->HeightIn(room - cell.Child->Margin().Total().y, cell.Size.x);
    if (_axis == 1)
        ShareRoom(cells, room);
}

float LinearLayout::ContentWidth() {
    const auto cells = Cells();
    for (Cell& cell : cells)
        cell.Size.x = cell.Child->PreferredWidth();
    return Extent(cells, 0);
}

float LinearLayout::ContentHeight(float width) {
    const auto cells = Cells();
    SolveWidths(cells, width);
    for (Cell& cell : cells)
        cell.Size.y = cell.Child->PreferredHeight(cell.Size.x);
    return Extent(cells, 1);
}

void LinearLayout::Arrange(const Rect& area) {
    const auto cells = Cells();
    SolveWidths(cells, area.Size().x);
    SolveHeights(cells, area.Size().y);

    const float extent = Extent(cells, _axis);
    const float start = std::lerp(area.Min[_axis], area.Max[_axis] - extent, _align[_axis]);
    float used = 0;
    for (const Cell& cell : cells) {
        const float length = cell.Size[_axis] + cell.Child->Margin().Total()[_axis];
        Rect room = area;
        // The y axis points up, so a column is laid from its top end: with an extent of 300 from
        // 0, a first child of 100 takes 200 to 300.
        room.Min[_axis] = _axis == 0 ? start + used : start + extent - used - length;
        room.Max[_axis] = room.Min[_axis] + length;
        PlaceIn(cell, room, _align);
        used += length + _spacing[_axis];
    }
}

void Grid::SetCell(glm::vec2 size) {
    _cell = size;
    MarkDirty();
}

void Grid::SetColumns(int count) {
    _columns = count;
    MarkDirty();
}

void Grid::SetRows(int count) {
    _rows = count;
    MarkDirty();
}

glm::ivec2 Grid::Shape(float width) {
    const int count = static_cast<int>(Cells().size());
    // A row count goes before a column count. Division rounds up: 7 children in 3 rows need 3
    // columns.
    if (_rows > 0)
        return {(count + _rows - 1) / _rows, _rows};
    // One spacing is added because the last column has none after it: a width of 320 with cells of
    // 100 and a spacing of 10 gives 330.5 / 110, so 3. The half unit absorbs rounding, and the
    // lower limit of 1 prevents a division by zero.
    const float fitting = (width + _spacing.x + 0.5f) / std::max(_cell.x + _spacing.x, 1.0f);
    const int columns = _columns > 0 ? _columns : std::max(static_cast<int>(fitting), 1);
    return {columns, (count + columns - 1) / columns};
}

glm::vec2 Grid::Extent(glm::ivec2 shape, glm::vec2 cell) const {
    // An empty grid would come out at minus one spacing, hence the limit of 0.
    return glm::max(glm::vec2(shape) * (cell + _spacing) - _spacing, 0.0f);
}

float Grid::ContentWidth() {
    // Wide enough for all children side by side, so that without fixed counts Shape answers with a
    // single row.
    const float inOneRow = static_cast<float>(Cells().size()) * (_cell.x + _spacing.x) - _spacing.x;
    return Extent(Shape(inOneRow), _cell).x;
}

float Grid::ContentHeight(float width) {
    return Extent(Shape(width), _cell).y;
}

void Grid::Arrange(const Rect& area) {
    const glm::ivec2 shape = Shape(area.Size().x);
    // The cell size that fills the area exactly: 320 across 3 columns with a spacing of 10 gives
    // 330 / 3 - 10 = 100. The next line uses it on each axis where no cell size above 0 was set.
    const glm::vec2 shared = (area.Size() + _spacing) / glm::vec2(glm::max(shape, 1)) - _spacing;
    const glm::vec2 size = glm::mix(shared, _cell, glm::greaterThan(_cell, glm::vec2(0)));
    const glm::vec2 origin = glm::mix(area.Min, area.Max - Extent(shape, size), _align);

    int index = 0;
    for (Cell& cell : Cells()) {
        // With fixed rows the children run down each column first, otherwise along each row. Index
        // 4 in 3 rows lands in column 1, row 1.
        const int column = _rows > 0 ? index / shape.y : index % shape.x;
        const int row = _rows > 0 ? index % shape.y : index / shape.x;
        // Rows count from the top while y points up, so the row is flipped.
        const glm::vec2 corner = origin + glm::vec2(column, shape.y - 1 - row) * (size + _spacing);
        const glm::vec2 room = size - cell.Child->Margin().Total();
        cell.Size.x = cell.Child->WidthIn(room.x);
        cell.Size.y = cell.Child->HeightIn(room.y, cell.Size.x);
        // The group's alignment has already moved the whole grid; inside its cell a child is
        // centred unless it has an anchor.
        PlaceIn(cell, {corner, corner + size}, glm::vec2(0.5f));
        ++index;
    }
}

} // namespace backline
