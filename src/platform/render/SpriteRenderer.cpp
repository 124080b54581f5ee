/*
 * Draws sprites in the world, and writes the shapes of sprite masks into the stencil. Both take
 * their rectangle from `BoundsOf`.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Painter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace backline {
namespace {

// A sprite of 200 by 100 units becomes 2 by 1 in the world, and with its pivot in the middle
// reaches from (-1, -0.5) to (1, 0.5).
Rect BoundsOf(const Sprite& sprite, std::optional<glm::vec2> size) {
    return Rect::Around(size.value_or(sprite.Size() / SpriteRenderer::PixelsPerUnit), sprite.Shape().Pivot);
}

} // namespace

BACKLINE_MEMBERS(SpriteRenderer, Sprite, Color, Size, FlipX, FlipY, Additive, Desaturation, Alpha, SetAlpha);
BACKLINE_MEMBERS(SpriteMask, Sprite, IsCustomRangeActive, BackSortingLayer, FrontSortingLayer);

Rect SpriteRenderer::Bounds() const {
    return Sprite ? BoundsOf(*Sprite, Size) : Rect();
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!Sprite)
        return;
    // Mirrors about the origin, where the pivot is, so a sprite with its pivot at the left edge
    // ends up on the other side of it.
    if (FlipX || FlipY)
        painter.MultiplyTransform(glm::scale(glm::mat4(1), {FlipX ? -1 : 1, FlipY ? -1 : 1, 1}));
    painter.SetAdditive(Additive);
    if (Desaturation > 0)
        painter.SetDesaturation(Desaturation);
    painter.DrawSliced(*Sprite, Bounds(), Color, 1 / PixelsPerUnit);
}

bool SpriteMask::Affects(SortingLayer layer) const {
    // Both ends of the range count.
    return !IsCustomRangeActive || (layer >= BackSortingLayer && layer <= FrontSortingLayer);
}

void SpriteMask::Paint(Painter& painter) const {
    if (!Sprite)
        return;
    // A mask is no `Renderer`, so it sets its own transform. The scope also ends the writing to
    // the stencil before the caller goes on to draw.
    const Painter::Scope scope(painter);
    painter.SetTransform(Owner().WorldMatrix());
    painter.UseStencil(StencilUse::Write);
    painter.DrawSprite(*Sprite, BoundsOf(*Sprite, std::nullopt), Color::White());
}

} // namespace backline
