#pragma once

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Panel.h"
#include "platform/canvas/graphics/Text.h"
#include "tools/editor/LevelEditorData.h"
#include "tools/editor/grid/ComponentPool.h"

namespace backline::editor {

/// Puts an element at a cell's distance from the start of the song.
void UpdatePosition(LayoutRect& element, const LevelEditorData& data, MetreCoordinates cell);
/// Makes it as wide as its parent and as tall as the cell's row.
void UpdateHeight(LayoutRect& element, const LevelEditorData& data, MetreCoordinates cell);

/// One cell of a lane. It stands for another as the caret moves.
class ItemController : public Component, public IPointerHandler {
    BACKLINE_TYPE(Component);

public:
    /// Counter-clockwise degrees from north. Throws OutOfRange for a value that is no direction.
    static float Angle(GestureDirection direction);

    void Initialize(std::shared_ptr<LevelEditorData> data);
    void MoveTo(int lane, MetreCoordinates cell);
    void Display(DisplayMode mode);
    void Display(const ItemInformation& item);
    void OnClick();

    void OnPointerEnter(const PointerEvent&) override { _hover->SetEnabled(true); }
    void OnPointerExit(const PointerEvent&) override { _hover->SetEnabled(false); }

private:
    Handle<Button> _button;
    Handle<Panel> _background;
    /// Outlines a note.
    Handle<Panel> _rim;
    /// Joins a hold's cells.
    Handle<Panel> _trail;
    Handle<Panel> _hover;
    Handle<Image> _arrow;

    std::shared_ptr<LevelEditorData> _data;
    int _lane = 0;
    MetreCoordinates _coordinates;
};

/// One column of the grid: the cells of the rows around the caret.
class LaneController : public Component {
    BACKLINE_TYPE(Component);

public:
    void Initialize(std::shared_ptr<LevelEditorData> data, int laneIndex);
    /// Only `BarsController` calls it, so a column that is back in the pool hears of no change.
    void Redraw();

private:
    ComponentPool<ItemController> _elements;

    std::shared_ptr<LevelEditorData> _data;
    int _laneIndex = 0;
};

} // namespace backline::editor
