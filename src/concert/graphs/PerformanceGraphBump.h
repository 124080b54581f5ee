#pragma once

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace backline {

namespace MeshHelper {

/// Fills an outline that does not cross itself, whichever way it runs. The triangles share no vertices.
std::shared_ptr<Mesh> Build(std::span<const glm::vec2> outline);

} // namespace MeshHelper

/// Gives the `MeshRenderer` of its object one filled outline.
class PerformanceGraphBump : public Component {
    BACKLINE_TYPE(Component);

public:
    void Set(std::span<const glm::vec2> points) const;
};

} // namespace backline
