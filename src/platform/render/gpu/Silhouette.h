#pragma once

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace backline {

class Bitmap;

/// Where a picture has ink, roughly, so that the empty parts of a large one need not be drawn.
struct Silhouette {
    explicit Silhouette(const Bitmap& pixels);

    /// A stack of trapezoids, in fractions of the picture from its bottom left. Neighbours share their corners, so
    /// that no crack opens between them when the picture turns.
    std::vector<std::array<glm::vec2, 4>> Bands;
    bool IsOpaque = true;
};

} // namespace backline
