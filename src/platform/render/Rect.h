#pragma once

#include <glm/glm.hpp>

namespace backline {

/// An upright rectangle, with y upwards.
struct Rect {
    glm::vec2 Min{0};
    glm::vec2 Max{0};

    /// `pivot` is the fraction of the size that lies left of and below the origin.
    static Rect Around(glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f)) {
        return {-size * pivot, size - size * pivot};
    }

    glm::vec2 Size() const { return Max - Min; }
    glm::vec2 Center() const { return (Min + Max) / 2.0f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x <= Max.x && point.y <= Max.y;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace backline
