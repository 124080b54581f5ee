#pragma once

#include "platform/canvas/CanvasElement.h"

namespace backline {

/// Places its object's children, but for the floating ones, inside the padding.
class LayoutGroup : public CanvasElement {
    BACKLINE_TYPE(CanvasElement);

public:
    void SetSpacing(glm::vec2 spacing);
    /// Where the children go when they leave room. Across a row or column, a child's own anchor comes first.
    void SetAlign(Anchors align);
    /// Makes the texts below it, as the labels of a row of buttons, share one size: the largest at which all of them
    /// fit. A group below that does the same keeps its texts to itself.
    bool SameTextSize() const { return _sameTextSize; }
    void SetSameTextSize(bool same);

    virtual SizeMode AutoMode(int axis) const = 0;
    virtual void Arrange(const Rect& area) = 0;
    /// After everything below it is laid out.
    void MatchTextSizes();

protected:
    explicit LayoutGroup(glm::vec2 align) : _align(align) {}

    struct Cell {
        LayoutRect* Child = nullptr;
        glm::vec2 Size{0};
    };

    /// One for each child that it places, in a buffer that the next call overwrites.
    std::span<Cell> Cells();
    /// Puts a child inside `room`, keeping its margin.
    static void PlaceIn(const Cell& cell, const Rect& room, glm::vec2 align);

    glm::vec2 _spacing{0};
    glm::vec2 _align;

private:
    std::vector<Cell> _cells;
    bool _sameTextSize = false;
};

/// Children one after another. Those that fill share what the others leave; texts give way when there is too little.
class LinearLayout : public LayoutGroup {
    BACKLINE_TYPE(LayoutGroup);

public:
    SizeMode AutoMode(int axis) const override { return axis == _axis ? SizeMode::Fit : SizeMode::Fill; }
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange(const Rect& area) override;

protected:
    LinearLayout(int axis, glm::vec2 align) : LayoutGroup(align), _axis(axis) {}

private:
    /// What the cells need along an axis, with their margins and the gaps between them.
    float Extent(std::span<const Cell> cells, int axis) const;
    void SolveWidths(std::span<Cell> cells, float room) const;
    void SolveHeights(std::span<Cell> cells, float room) const;
    void ShareRoom(std::span<Cell> cells, float room) const;

    int _axis;
};

/// From left to right.
class Row : public LinearLayout {
    BACKLINE_TYPE(LinearLayout);

public:
    Row() : LinearLayout(0, {0, 0.5f}) {}
};

/// From top to bottom.
class Column : public LinearLayout {
    BACKLINE_TYPE(LinearLayout);

public:
    Column() : LinearLayout(1, {0.5f, 1}) {}
};

/// Equal cells, row by row.
class Grid : public LayoutGroup {
    BACKLINE_TYPE(LayoutGroup);

public:
    Grid() : LayoutGroup({0, 1}) {}

    /// With a width or height of 0, the cells share the grid's.
    void SetCell(glm::vec2 size);
    /// 0: as many as fit.
    void SetColumns(int count);
    /// Above 0, it has that many rows and is filled column by column, for scrolling sideways.
    void SetRows(int count);

    SizeMode AutoMode(int) const override { return SizeMode::Fill; }
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange(const Rect& area) override;

private:
    /// Columns and rows.
    glm::ivec2 Shape(float width);
    glm::vec2 Extent(glm::ivec2 shape, glm::vec2 cell) const;

    glm::vec2 _cell{100};
    int _columns = 0;
    int _rows = 0;
};

} // namespace backline
