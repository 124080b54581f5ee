#pragma once

#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"

namespace backline {

class Camera;
class SpriteMask;

/// Draws the running scene. Needs a current GL context for as long as it lives.
class RenderPipeline {
public:
    RenderPipeline();

    /// Draws in every way that the game will, to be thrown away. Drivers compile a shader anew for each kind of
    /// texture, blending and target, at first use, which would otherwise halt the screen that first needs it.
    void WarmUp();
    /// Returns the number of draw calls.
    int DrawFrame();
    /// Draws until every picture of the frame is there at its proper size, for a picture that must be complete.
    int DrawWholeFrame();

private:
    struct Item {
        Renderer* Subject = nullptr;
        std::string_view Layer;
        int TreeOrder = 0;
        float Distance = 0;
    };

    void Collect(const Object& object, std::string_view layer, bool insideCanvas);
    /// The overlays, without a camera.
    void DrawPass(const Camera* camera);
    void DrawMasks(SortingLayer layer);

    Painter _painter;
    std::vector<Item> _items;
    std::vector<Item> _pass;
    std::vector<const SpriteMask*> _masks;
    bool _sceneChanged = false;
    Subscription _sceneLoads;
};

} // namespace backline
