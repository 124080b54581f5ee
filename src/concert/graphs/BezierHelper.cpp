/*
 * Samples curves into lists of points, and joins a rising and a falling half into a bell.
 */
#include "concert/graphs/BezierHelper.h"

namespace backline::BezierHelper {

using glm::vec2;

std::vector<vec2> Construct(vec2 p0, vec2 p1, vec2 p2) {
    auto points = Sample(p0, p1, p2);
    points.push_back(p2);
    return points;
}

std::vector<vec2> CreateBump(vec2 leftPoint, vec2 topPoint, vec2 rightPoint) {
    // Lies level with the left foot, so the bell leaves that foot flat.
    const vec2 belowTop(topPoint.x, leftPoint.y);
    auto points = Construct(leftPoint, belowTop, vec2((leftPoint.x + topPoint.x) / 2, topPoint.y), topPoint);
    const auto fall =
        Construct(topPoint, vec2(topPoint.x + (rightPoint.x - topPoint.x) / 2, topPoint.y), belowTop, rightPoint);
    // The rise lacks its end, so the top occurs once, as the first point of the fall.
    points.insert(points.end(), fall.begin(), fall.end());
    return points;
}

std::vector<vec2> CreateBump(float height, float width) {
    auto points = CreateBump(vec2(0), vec2(width / 2, height), vec2(width, 0));
    points.emplace_back(width, 0);
    return points;
}

} // namespace backline::BezierHelper
