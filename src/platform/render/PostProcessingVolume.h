#pragma once

#include "platform/render/Renderer.h"

namespace backline {

/// Applies post effects (see `PostEffects`) to everything that is drawn before it. By default that is the picture of
/// all cameras; a higher sorting order takes in the canvases below it too.
class PostProcessingVolume : public Renderer {
    BACKLINE_TYPE(Renderer);

public:
    PostProcessingVolume() { SortingLayer = SortingLayer::Background; }

    float ChromaticAberration = 0;
    float Temperature = 0;
    float Blur = 0;

    bool IsOverlay() const override { return true; }

protected:
    void Draw(Painter& painter) override;
};

} // namespace backline
