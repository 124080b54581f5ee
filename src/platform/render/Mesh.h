#pragma once

#include "platform/scene/Asset.h"
#include "platform/scene/Color.h"

namespace backline {

enum class MeshShape {
    /// One unit square in the xy plane.
    Quad,
    /// One unit across, mapped as the Earth is: longitude 0 lies on +x, 90 degrees east on +z.
    Sphere,
};
BACKLINE_ENUM(MeshShape, Quad, Sphere)

/// Triangles, made by code, listed in XML, or given by a `Shape`.
class Mesh : public Asset {
    BACKLINE_TYPE(Asset);

public:
    std::vector<glm::vec3> Vertices;
    /// Each of these is empty, or has one entry for every vertex.
    std::vector<glm::vec2> Uvs;
    std::vector<glm::vec3> Normals;
    std::vector<Color> Colors;
    /// Three vertex indices each, clockwise as seen from the front.
    std::vector<int> Triangles;
    /// The backs of a solid's triangles are not drawn. Nothing else hides a triangle, so a solid must be convex.
    bool IsSolid = false;

    void SetShape(MeshShape shape);
    bool IsWellFormed() const;
    void Check(ContentCheck& check) override;

private:
    void MakeSphere();
};

} // namespace backline
