#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace backline {

/// Finds room for boxes in a square, on rows of similar height.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// The box's corner; nothing when it no longer fits.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    int _side;
    int _usedHeight = 0;
    std::vector<Shelf> _shelves;
};

} // namespace backline
