#pragma once

#include "platform/animation/skeleton/Skeleton.h"
#include "platform/canvas/CanvasElement.h"
#include "platform/render/Renderer.h"

namespace backline {

/// A skeleton in the world, at the scale of sprites, with the rig's origin at the object's.
class SkeletonAnimation : public Renderer, public Skeleton {
    BACKLINE_TYPE(Renderer);

public:
    backline::Color Color;

private:
    void Update() override;
    void Draw(Painter& painter) override;
};

/// A skeleton on a canvas.
class SkeletonGraphic : public CanvasElement, public Skeleton {
    BACKLINE_TYPE(CanvasElement);

public:
    backline::Color Color;
    /// The box of the rig's space (x, y, width, height) that is fitted into the rectangle, on its lower edge.
    glm::vec4 Frame{-50, -100, 100, 100};

    void Draw(Painter& painter) override;

private:
    void Update() override;
};

} // namespace backline
