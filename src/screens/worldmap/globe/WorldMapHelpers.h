#pragma once

#include <glm/glm.hpp>

namespace backline::WorldMapHelpers {

constexpr float EARTH_RADIUS = 1;

/// The point on a globe one unit across. The angles are degrees, and the altitude is in radii.
inline glm::vec3 GetSpherePointFromLatLon(float lat, float lon, float altitude) {
    const float radius = (EARTH_RADIUS + altitude) * 0.5f / EARTH_RADIUS;
    const glm::vec2 angles = glm::radians(glm::vec2(lat, lon));
    const glm::vec2 cos = glm::cos(angles);
    const glm::vec2 sin = glm::sin(angles);
    return radius * glm::vec3(cos.x * cos.y, sin.x, cos.x * sin.y);
}

/// The (yaw, tilt) that turns a (latitude, longitude) to the viewer.
inline glm::vec2 PoseShowing(glm::vec2 coordinates) {
    return {coordinates.y, -coordinates.x};
}

} // namespace backline::WorldMapHelpers
