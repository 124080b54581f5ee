#pragma once

#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Color.h"

namespace backline {

/// A sprite in the object's xy plane, with its pivot at the origin.
class SpriteRenderer : public Renderer {
    BACKLINE_TYPE(Renderer);

public:
    /// How many of a drawing's units make one unit of the world.
    static constexpr float PixelsPerUnit = 100;

    std::shared_ptr<backline::Sprite> Sprite;
    backline::Color Color;
    /// In place of the sprite's own size. A sprite with borders stretches between them.
    std::optional<glm::vec2> Size;
    bool FlipX = false;
    bool FlipY = false;
    /// 0 covers what lies behind, 1 adds light to it.
    float Additive = 0;
    float Desaturation = 0;

    float Alpha() const { return Color.A; }
    void SetAlpha(float alpha) { Color.A = alpha; }
    /// In the object's space, before flipping.
    Rect Bounds() const;

protected:
    void Draw(Painter& painter) override;
};

/// Where its sprite is more than half opaque, renderers with a `MaskInteraction` show or hide.
class SpriteMask : public Component {
    BACKLINE_TYPE(Component);

public:
    std::shared_ptr<backline::Sprite> Sprite;
    /// Limits it to the renderers from the back layer to the front layer.
    bool IsCustomRangeActive = false;
    SortingLayer BackSortingLayer = SortingLayer::Default;
    SortingLayer FrontSortingLayer = SortingLayer::Default;

    bool Affects(SortingLayer layer) const;
    void Paint(Painter& painter) const;
};

} // namespace backline
