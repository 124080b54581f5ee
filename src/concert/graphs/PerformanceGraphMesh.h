#pragma once

#include "platform/scene/Component.h"

namespace backline {

class Material;
class Mesh;
class PolylineShape;

/// Gives the `MeshRenderer` of its object a band whose edges are two rows of bumps, one above a line and one below.
class PerformanceGraphMesh : public Component {
    BACKLINE_TYPE(Component);

public:
    /// Either may be absent.
    Handle<PolylineShape> TopOutline;
    Handle<PolylineShape> BottomOutline;

    /// Starts flat. The speed is in heights a second.
    void Init(int numberOfBumps, float bumpWidth, float heightMultiplier, float animationSpeed, float z,
              bool isAnimatable);
    /// Throws InvalidArgument unless each row has a height for every bump.
    void SetBumps(std::span<const int> topBumps, std::span<const int> bottomBumps);
    void SetMaterial(std::shared_ptr<Material> material) const;

private:
    void Update() override;
    void UpdateBumps();
    /// The top row's heights, then the bottom row's.
    void BuildBezierBumpMesh(std::span<const float> bumpHeights);
    void AddRow(std::span<const float> heights, float side, PolylineShape* outline);
    void SetTriangles();

    /// The lowest that a bump is drawn.
    float _bumpZeroHeight = 0.1f;
    /// How far the two sides of a seam move towards each other; at 0.5 they meet.
    float _smoothingFactor = 0.5f;
    std::size_t _numberOfBumps = 0;
    float _bumpWidth = 0;
    float _heightMultiplier = 0;
    float _animationSpeed = 0;
    float _z = 0;
    bool _isAnimatable = false;
    std::vector<float> _targetBumps;
    std::vector<float> _currentBumps;
    std::shared_ptr<Mesh> _mesh;
};

} // namespace backline
