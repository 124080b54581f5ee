/*
 * Finds what a ray hits first among the colliders that are enabled. OnEnable and OnDisable keep
 * the shared list of them, and Raycast asks each one through Intersect, which turns the ray into
 * the object's space and leaves the test of the shape to IntersectLocal.
 */
#include "platform/input/Physics.h"

#include "platform/base/Global.h"

namespace backline {
namespace {

struct Colliders {
    std::vector<Collider*> Enabled;
};

} // namespace

BACKLINE_MEMBERS(Collider, Center);
BACKLINE_MEMBERS(BoxCollider, Size);
BACKLINE_MEMBERS(SphereCollider, Radius);

void Collider::OnEnable() {
    RunGlobal<Colliders>().Enabled.push_back(this);
}

void Collider::OnDisable() {
    std::erase(RunGlobal<Colliders>().Enabled, this);
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
    const glm::mat4& world = Owner().WorldMatrix();
    // A matrix that flattens the object has no inverse, so such a collider cannot be hit.
    if (glm::determinant(world) == 0)
        return std::nullopt;
    const glm::mat4 toLocal = glm::inverse(world);
    // The direction is not normalized again, so distances stay in world units. With a scale of 2
    // the direction (1, 0, 0) becomes (0.5, 0, 0).
    return IntersectLocal(glm::vec3(toLocal * glm::vec4(ray.Origin, 1)) - Center,
                          toLocal * glm::vec4(ray.Direction, 0));
}

std::optional<float> BoxCollider::IntersectLocal(glm::vec3 origin, glm::vec3 direction) const {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(Size[axis]) / 2;
        // Parallel to these two faces there is nothing to divide by; the ray misses unless it
        // starts between them.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        const float low = (-half - origin[axis]) / direction[axis];
        const float high = (half - origin[axis]) / direction[axis];
        // With a half of 1, an origin of -5 and a direction of 1, this axis is entered at 4 and
        // left at 6.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // The ray is in the box between its latest entry and its earliest exit. A negative entry means
    // that it starts inside or past the box.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> SphereCollider::IntersectLocal(glm::vec3 origin, glm::vec3 direction) const {
    const float squaredLength = glm::dot(direction, direction);
    const float closest = -glm::dot(origin, direction) / squaredLength;
    const glm::vec3 miss = origin + direction * closest;
    const float inside = Radius * Radius - glm::dot(miss, miss);
    if (inside < 0)
        return std::nullopt;
    // With a radius of 1, an origin of (0, 0, -3) and a direction of (0, 0, 1), closest is 3,
    // inside is 1 and enter is 2.
    const float enter = closest - std::sqrt(inside / squaredLength);
    return enter >= 0 ? std::optional(enter) : std::nullopt;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : RunGlobal<Colliders>().Enabled) {
        const auto distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->Distance))
            nearest = {collider, *distance, ray.At(*distance)};
    }
    return nearest;
}

} // namespace backline
