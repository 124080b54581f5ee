#pragma once

#include <glm/vec2.hpp>

#include <vector>

/// Bézier curves, on points of two or three dimensions.
namespace backline::BezierHelper {

template <class Point>
Point PointAt(Point p0, Point p1, Point p2, Point p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

template <class Point>
Point PointAt(Point p0, Point p1, Point p2, float t) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

/// 20 points from the start of the curve with those control points. The end is left for the next curve to begin with.
template <class Point, class... Points>
std::vector<Point> Sample(Point start, Points... others) {
    std::vector<Point> points;
    for (float t = 0; t < 1; t += 0.05f)
        points.push_back(PointAt(start, others..., t));
    return points;
}

template <class Point>
std::vector<Point> Construct(Point p0, Point p1, Point p2, Point p3) {
    return Sample(p0, p1, p2, p3);
}

/// Unlike the cubic form, it includes its end.
std::vector<glm::vec2> Construct(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2);

/// A bell, without its last point.
std::vector<glm::vec2> CreateBump(glm::vec2 leftPoint, glm::vec2 topPoint, glm::vec2 rightPoint);
/// A whole bell from the origin. The x of its points depends on the width alone.
std::vector<glm::vec2> CreateBump(float height, float width);

} // namespace backline::BezierHelper
