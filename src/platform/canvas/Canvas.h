#pragma once

#include "platform/canvas/LayoutRect.h"
#include "platform/render/Renderer.h"

namespace backline {

class Camera;

/// Lays out and draws its object and everything below, parents first. The outermost canvas covers the screen, scaled
/// so that it is at least 1920 by 1080 units; its world positions are pixels. A canvas inside another only matters
/// when it overrides the sorting.
class Canvas : public Renderer {
    BACKLINE_TYPE(Renderer);

public:
    static constexpr glm::vec2 DesignSize{1920, 1080};

    /// Takes its own place among the canvases, and escapes the clipping above it.
    bool OverrideSorting = false;
    /// Stands in the scene instead, with the size of its rectangle and the place and scale of its object.
    bool WorldSpace = false;
    /// The camera through which a canvas in the scene is touched; the main one when it is not set.
    Handle<Camera> WorldCamera;

    /// The enabled ones, oldest first.
    static std::span<Canvas* const> All();

    /// The outermost canvas, which may be this one.
    Canvas& Root();
    LayoutRect& Layout() const { return Owner().GetOrAdd<LayoutRect>(); }
    /// For a root: lays out what has changed.
    void UpdateLayout();
    /// For a root: takes (x, y, 1) in an object's own plane to homogeneous pixels.
    glm::mat3 PlaneToScreen(const Object& object) const;
    /// True for an object that is drawn and touched apart from its parent.
    static bool StandsApart(const Object& object);

    bool IsOverlay() const override;
    bool PaintsDescendants() const override { return true; }
    bool OverridesSorting() const override { return OverrideSorting; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;

private:
    Canvas* Outer() const;
    glm::vec2 FitToScreen();
};

} // namespace backline
