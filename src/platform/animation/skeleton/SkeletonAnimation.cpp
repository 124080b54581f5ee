/*
 * Puts the shared skeleton into the world and onto a canvas: updates advance the tracks by the
 * frame's time, and draws choose origin and scale.
 */
#include "platform/animation/skeleton/SkeletonAnimation.h"

#include "platform/base/Clock.h"
#include "platform/render/SpriteRenderer.h"

namespace backline {

BACKLINE_MEMBERS(SkeletonAnimation, SetData, Color);
BACKLINE_MEMBERS(SkeletonGraphic, SetData, Color, Frame);

void SkeletonAnimation::Update() {
    Tracks.Advance(Clock::DeltaTime());
}

void SkeletonAnimation::Draw(Painter& painter) {
    DrawFigure(painter, {0, 0}, 1 / SpriteRenderer::PixelsPerUnit, Color);
}

void SkeletonGraphic::Update() {
    Tracks.Advance(Clock::DeltaTime());
}

void SkeletonGraphic::Draw(Painter& painter) {
    const Rect area = Layout().ContentRect();
    const float scale = std::min(area.Size().x / Frame.z, area.Size().y / Frame.w);
    // The middle of the frame's lower edge, with y turned upwards. The default frame gives (0, 0);
    // a 200 by 300 area then has scale 2.
    const glm::vec2 frameFoot(Frame.x + Frame.z / 2, -(Frame.y + Frame.w));
    DrawFigure(painter, glm::vec2(area.Center().x, area.Min.y) - frameFoot * scale, scale, Color);
}

} // namespace backline
