/*
 * Turns a mesh and its material into the vertices and triangles that a painter takes. Draw first
 * multiplies its own colour and the material's into the painter's tint, then ShadeVertices fills a
 * shared buffer with mapped uvs and lit colours. For a solid, FrontTriangles picks the triangles
 * that face the viewer. The buffers are refilled for the next mesh, so no view of them may be kept
 * after Draw.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/base/Exception.h"
#include "platform/base/Global.h"
#include "platform/render/Painter.h"

namespace backline {
namespace {

/// Shared by all meshes, so that drawing allocates nothing once it has grown.
struct Scratch {
    std::vector<MeshVertex> Vertices;
    std::vector<int> Triangles;
};

void ShadeVertices(const Mesh& mesh, const Material* material, glm::quat orientation, std::vector<MeshVertex>& result) {
    const bool isLit = material && !mesh.Normals.empty();
    // Turning the light into the mesh's space once saves turning every normal into the world's.
    const glm::vec3 light = isLit ? glm::inverse(orientation) * glm::normalize(material->TowardsLight) : glm::vec3(0);
    result.clear();
    for (std::size_t index = 0; index < mesh.Vertices.size(); ++index) {
        MeshVertex& vertex = result.emplace_back(MeshVertex{mesh.Vertices[index]});
        if (material && !mesh.Uvs.empty())
            vertex.Uv = material->MapUv(mesh.Uvs[index]);
        if (!mesh.Colors.empty())
            vertex.Tint = mesh.Colors[index];
        if (isLit) {
            // Brightness is 0 up to a dot product of -0.35 and 1 from 0.8 on, so the shade fades
            // in softly past the edge: a surface side-on to the light gets about 0.22.
            const float brightness = glm::smoothstep(-0.35f, 0.8f, glm::dot(mesh.Normals[index], light));
            vertex.Tint = vertex.Tint * Lerp(material->ShadeColor, Color::White(), brightness);
        }
    }
}

std::span<const int> FrontTriangles(const Mesh& mesh, const Painter& painter, std::vector<int>& result) {
    result.clear();
    for (auto corner = mesh.Triangles.begin(); corner != mesh.Triangles.end(); corner += 3) {
        const glm::mat3 projected(painter.Project(mesh.Vertices[corner[0]]), painter.Project(mesh.Vertices[corner[1]]),
                                  painter.Project(mesh.Vertices[corner[2]]));
        // The determinant of the (x, y, w) corners gives the winding without dividing by w, so a
        // corner behind the viewer does no harm. Corners (0, 0), (0, 1), (1, 1) with w 1 run
        // clockwise and give -1, so they are kept.
        if (glm::determinant(projected) < 0)
            result.insert(result.end(), corner, corner + 3);
    }
    return result;
}

} // namespace

BACKLINE_MEMBERS(MeshRenderer, Mesh, Material, Color);

void MeshRenderer::Draw(Painter& painter) {
    if (!Mesh)
        return;
    // This must precede the work below, which indexes the lists unchecked and steps through the
    // triangles in threes.
    if (!Mesh->IsWellFormed())
        Throw(ExceptionType::InvalidOperation, "The mesh of {} does not match its vertices", Owner().Path());
    painter.MultiplyTint(Color);
    if (Material)
        Material->ApplyTo(painter);

    auto& [vertices, triangles] = Global<Scratch>();
    ShadeVertices(*Mesh, Material.get(), Owner().WorldOrientation(), vertices);
    painter.DrawTriangles(Material ? Material->Texture.get() : nullptr, vertices,
                          Mesh->IsSolid ? FrontTriangles(*Mesh, painter, triangles) : Mesh->Triangles);
}

} // namespace backline
