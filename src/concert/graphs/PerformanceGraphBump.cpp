#include "concert/graphs/PerformanceGraphBump.h"

#include "platform/base/Ranges.h"
#include "platform/render/MeshRenderer.h"

namespace backline {
namespace {

using Triangle = std::array<glm::vec2, 3>;

/// Twice the area; positive when the corners run anticlockwise.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsClockwise(std::span<const glm::vec2> polygon) {
    float area = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        area += Turn(polygon[0], polygon[i - 1], polygon[i]);
    return area < 0;
}

/// A corner that can be cut off: it points outwards, and no other corner reaches into it.
bool IsEar(const Triangle& corner, std::span<const glm::vec2> polygon) {
    const auto reachesIn = [&corner](glm::vec2 point) {
        return !Contains(corner, point) && Turn(corner[0], corner[1], point) >= 0 &&
               Turn(corner[1], corner[2], point) >= 0 && Turn(corner[2], corner[0], point) >= 0;
    };
    return Turn(corner[0], corner[1], corner[2]) > 0 && std::ranges::none_of(polygon, reachesIn);
}

/// Anticlockwise triangles. The fill is flat, so their shapes do not matter.
std::vector<Triangle> Triangulate(std::vector<glm::vec2> polygon) {
    if (IsClockwise(polygon))
        std::ranges::reverse(polygon);
    std::vector<Triangle> triangles;
    // A whole round without an ear means that what is left has no area.
    for (std::size_t misses = 0; polygon.size() >= 3 && misses < polygon.size();) {
        const Triangle corner{polygon[0], polygon[1], polygon[2]};
        if (IsEar(corner, polygon)) {
            triangles.push_back(corner);
            polygon.erase(polygon.begin() + 1);
            misses = 0;
        } else {
            std::ranges::rotate(polygon, polygon.begin() + 1);
            ++misses;
        }
    }
    return triangles;
}

std::shared_ptr<Mesh> MakeMesh(const std::vector<Triangle>& triangles) {
    const auto mesh = std::make_shared<Mesh>();
    for (const Triangle& triangle : triangles) {
        // A mesh's front is its clockwise side.
        const glm::vec3 normal(0, 0, Turn(triangle[2], triangle[1], triangle[0]));
        for (const glm::vec2& point : triangle | std::views::reverse) {
            mesh->Triangles.push_back(static_cast<int>(mesh->Vertices.size()));
            mesh->Vertices.emplace_back(point, 0);
            mesh->Normals.push_back(normal);
            mesh->Uvs.emplace_back(0);
        }
    }
    return mesh;
}

} // namespace

std::shared_ptr<Mesh> MeshHelper::Build(std::span<const glm::vec2> outline) {
    return MakeMesh(Triangulate({outline.begin(), outline.end()}));
}

BACKLINE_MEMBERS(PerformanceGraphBump);

void PerformanceGraphBump::Set(std::span<const glm::vec2> points) const {
    Owner().Require<MeshRenderer>().Mesh = MeshHelper::Build(points);
}

} // namespace backline
