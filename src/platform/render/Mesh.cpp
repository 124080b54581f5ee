/*
 * Builds the ready-made shapes and checks a mesh's lists against each other. SetShape empties the
 * geometry lists before filling them, and MakeSphere relies on that because it numbers its
 * vertices from 0. IsWellFormed serves both the content check and the test before drawing.
 */
#include "platform/render/Mesh.h"

#include "platform/scene/ContentCheck.h"

namespace backline {

BACKLINE_MEMBERS(Mesh, Vertices, Uvs, Normals, Colors, Triangles, IsSolid, SetShape);

void Mesh::SetShape(MeshShape shape) {
    Vertices.clear();
    Uvs.clear();
    Normals.clear();
    Triangles.clear();
    IsSolid = shape == MeshShape::Sphere;
    if (shape == MeshShape::Sphere)
        return MakeSphere();

    // The corners run clockwise for a viewer looking along +z, and the two triangles share the
    // diagonal from corner 0 to corner 2.
    Uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const glm::vec2& uv : Uvs)
        Vertices.emplace_back(uv - 0.5f, 0);
    Triangles = {0, 1, 2, 0, 2, 3};
}

bool Mesh::IsWellFormed() const {
    // An optional list may be missing altogether, but never partly filled.
    const auto matches = [&](const auto& list) { return list.empty() || list.size() == Vertices.size(); };
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(Vertices); };
    return matches(Uvs) && matches(Normals) && matches(Colors) && Triangles.size() % 3 == 0 &&
           std::ranges::all_of(Triangles, isVertex);
}

void Mesh::Check(ContentCheck& check) {
    if (!IsWellFormed())
        check.Fail("the mesh's lists do not match its vertices");
}

void Mesh::MakeSphere() {
    constexpr int Columns = 80;
    constexpr int Rows = 40;
    // Both loops include their last value, giving 81 by 41 vertices. The first and last columns
    // coincide in space but need separate vertices, as their u is 0 and 1.
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            const glm::vec2 uv = glm::vec2(column, row) / glm::vec2(Columns, Rows);
            const float longitude = glm::radians(uv.x * 360 - 180);
            const float latitude = glm::radians(uv.y * 180 - 90);
            const glm::vec3 outward(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                                    std::cos(latitude) * std::sin(longitude));
            Vertices.push_back(outward / 2.0f);
            Normals.push_back(outward);
            Uvs.push_back(uv);
            if (row < Rows && column < Columns) {
                // A row holds 81 vertices, so row 1, column 2 is vertex 83 and the one above it
                // 164. Its triangles are 83, 164, 165 and 83, 165, 84.
                const int here = row * (Columns + 1) + column;
                const int above = here + Columns + 1;
                Triangles.insert(Triangles.end(), {here, above, above + 1, here, above + 1, here + 1});
            }
        }
    }
}

} // namespace backline
