#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace backline {

/// Draws a mesh with a material; without one, in the colours of its vertices.
class MeshRenderer : public Renderer {
    BACKLINE_TYPE(Renderer);

public:
    std::shared_ptr<backline::Mesh> Mesh;
    std::shared_ptr<backline::Material> Material;
    backline::Color Color;

protected:
    void Draw(Painter& painter) override;
};

} // namespace backline
