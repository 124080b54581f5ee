/*
 * Packs boxes on shelves stacked through a square, each filled from left to right, and never takes
 * one back.
 */
#include "platform/render/gpu/ShelfPacker.h"

namespace backline {

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    constexpr int HeightStep = 8;
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height >= size.y && shelf.Used + size.x <= _side && (!best || shelf.Height < best->Height))
            best = &shelf;
    }

    const int height = (size.y + HeightStep - 1) / HeightStep * HeightStep;
    // Heights go in steps of 8, so 17 needs 24; a shelf taller than 36 is then used only when no
    // new one fits.
    const bool wasteful = !best || best->Height > height * 3 / 2;
    if (wasteful && size.x <= _side && _usedHeight + height <= _side) {
        best = &_shelves.emplace_back(Shelf{_usedHeight, height});
        _usedHeight += height;
    }
    if (!best)
        return std::nullopt;
    return glm::ivec2(std::exchange(best->Used, best->Used + size.x), best->Top);
}

} // namespace backline
