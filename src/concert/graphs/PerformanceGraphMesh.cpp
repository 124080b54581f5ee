/*
 * Builds a band from two rows of bump heights and reshapes it as the heights change. `Init` has to
 * come first, as it makes the mesh and derives its triangles from the first vertices. `SetBumps`
 * then sets the target heights, which apply at once or are approached in `Update`. Later rebuilds
 * replace the vertices alone, which works because their number does not depend on the heights.
 */
#include "concert/graphs/PerformanceGraphMesh.h"

#include "concert/graphs/BezierHelper.h"
#include "platform/base/Clock.h"
#include "platform/base/Exception.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"

namespace backline {

BACKLINE_MEMBERS(PerformanceGraphMesh, TopOutline, BottomOutline, _bumpZeroHeight, _smoothingFactor);

void PerformanceGraphMesh::Init(int numberOfBumps, float bumpWidth, float heightMultiplier, float animationSpeed,
                                float z, bool isAnimatable) {
    _numberOfBumps = numberOfBumps;
    _bumpWidth = bumpWidth;
    _heightMultiplier = heightMultiplier;
    _animationSpeed = animationSpeed;
    _z = z;
    _isAnimatable = isAnimatable;
    _targetBumps.assign(2 * _numberOfBumps, 0);
    _currentBumps = _targetBumps;

    _mesh = std::make_shared<Mesh>();
    // The vertices come first, because the triangles, texture coordinates and normals are all
    // sized by their number.
    BuildBezierBumpMesh(_currentBumps);
    SetTriangles();
    _mesh->Uvs.assign(_mesh->Vertices.size(), glm::vec2(0));
    _mesh->Normals.assign(_mesh->Vertices.size(), {0, 0, -1});
    Owner().Require<MeshRenderer>().Mesh = _mesh;
}

void PerformanceGraphMesh::SetBumps(std::span<const int> topBumps, std::span<const int> bottomBumps) {
    if (topBumps.size() != _numberOfBumps || bottomBumps.size() != _numberOfBumps)
        Throw(ExceptionType::InvalidArgument, "The graph has {} bumps to a row", _numberOfBumps);
    _targetBumps.assign(topBumps.begin(), topBumps.end());
    _targetBumps.insert(_targetBumps.end(), bottomBumps.begin(), bottomBumps.end());
    // The current heights stay as they are here, and `Update` moves them towards the new target.
    if (_isAnimatable)
        return;
    _currentBumps = _targetBumps;
    BuildBezierBumpMesh(_currentBumps);
}

void PerformanceGraphMesh::SetMaterial(std::shared_ptr<Material> material) const {
    Owner().Require<MeshRenderer>().Material = std::move(material);
}

void PerformanceGraphMesh::Update() {
    if (_isAnimatable)
        UpdateBumps();
}

void PerformanceGraphMesh::UpdateBumps() {
    if (_currentBumps == _targetBumps)
        return;
    const float step = _animationSpeed * Clock::DeltaTime();
    std::ranges::transform(_currentBumps, _targetBumps, _currentBumps.begin(), [step](float current, float target) {
        // At a speed of 1.5 and a frame of 0.02 seconds the step is 0.03, so a height going from 1
        // to 3 becomes 1.03. Within a step of the target the clamp returns the target itself, so
        // the exact comparison above ends the animation.
        return std::clamp(target, current - step, current + step);
    });
    BuildBezierBumpMesh(_currentBumps);
}

void PerformanceGraphMesh::BuildBezierBumpMesh(std::span<const float> bumpHeights) {
    _mesh->Vertices.clear();
    AddRow(bumpHeights.first(_numberOfBumps), 1, TopOutline.Get());
    AddRow(bumpHeights.last(_numberOfBumps), -1, BottomOutline.Get());
}

// Each bump starts half a width after the last, and gives up its outer quarter on a side where it has a neighbour.
void PerformanceGraphMesh::AddRow(std::span<const float> heights, float side, PolylineShape* outline) {
    auto& vertices = _mesh->Vertices;
    const float width = _bumpWidth;
    // Four bumps of width 2 span 5, and 2 * 4 * 0.3125 = 2.5 moves their middle to zero.
    const float centring = width * (static_cast<float>(heights.size()) * 0.3125f);
    if (outline)
        outline->Points.clear();

    for (std::size_t i = 0; i < heights.size(); ++i) {
        const float offset = width / 2 * static_cast<float>(i);
        const float start = offset - centring;
        bool isAtSeam = i > 0;
        for (const glm::vec2& local : BezierHelper::CreateBump(std::max(_bumpZeroHeight, heights[i]), width)) {
            glm::vec2 point(local.x + offset - centring, side * local.y * _heightMultiplier);
            // With a width of 2, the first bump ends at 1.5 from the row's start and the second
            // begins there. The test looks at x alone, so the same points are kept at any height.
            if ((i > 0 && point.x < start + width / 4) || (i + 1 < heights.size() && point.x > start + 3 * width / 4))
                continue;
            if (std::exchange(isAtSeam, false)) {
                // At a factor of 0.5, sides at 0.4 and 0.8 give a pull of 0.2, and both end at
                // 0.6.
                const float pull = (point.y - vertices.back().y) * _smoothingFactor;
                vertices.back().y += pull;
                point.y -= pull;
            }
            vertices.emplace_back(point, _z);
            if (outline)
                outline->Points.push_back(point);
        }
    }
}

// Needs both rows to have equally many vertices. With three to a row, the first square is made of
// {0, 1, 3} and {1, 4, 3}.
void PerformanceGraphMesh::SetTriangles() {
    const int row = static_cast<int>(_mesh->Vertices.size()) / 2;
    auto& triangles = _mesh->Triangles;
    for (int i = 0; i < row - 1; ++i)
        triangles.insert(triangles.end(), {i, i + 1, i + row});
    for (int i = row + 1; i < 2 * row; ++i)
        triangles.insert(triangles.end(), {i - row, i, i - 1});
}

} // namespace backline
