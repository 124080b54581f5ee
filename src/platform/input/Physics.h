#pragma once

#include "platform/render/Camera.h"

#include <limits>
#include <optional>

namespace backline {

/// A shape that rays can hit while it is enabled, in its object's own space.
class Collider : public Component {
    BACKLINE_TYPE(Component);

public:
    glm::vec3 Center{0};

    /// How far along a world ray it is first hit. A ray that starts inside does not hit.
    std::optional<float> Intersect(const Ray& ray) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The ray starts relative to the centre, and its direction has the length of one world unit.
    virtual std::optional<float> IntersectLocal(glm::vec3 origin, glm::vec3 direction) const = 0;
};

class BoxCollider : public Collider {
    BACKLINE_TYPE(Collider);

public:
    glm::vec3 Size{1};

private:
    std::optional<float> IntersectLocal(glm::vec3 origin, glm::vec3 direction) const override;
};

class SphereCollider : public Collider {
    BACKLINE_TYPE(Collider);

public:
    float Radius = 0.5f;

private:
    std::optional<float> IntersectLocal(glm::vec3 origin, glm::vec3 direction) const override;
};

struct RaycastHit {
    backline::Collider* Collider = nullptr;
    float Distance = 0;
    glm::vec3 Point{0};
};

namespace Physics {

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

} // namespace Physics
} // namespace backline
