/*
 * Shows points as numbers that drift away from a performer and then go back to a pool. The spawner
 * rents a view, puts it under the given parent, fills it in and starts its move; when the move
 * completes, the view is returned for a later number.
 */
#include "concert/graphs/PerformerPoints.h"

#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/canvas/LayoutRect.h"
#include "platform/canvas/graphics/Text.h"

namespace backline {

BACKLINE_MEMBERS(PerformerPointsView, PointsCountText, Format, CriticalHitColor, NormalColor,
                 CriticalHitSizeMultiplier);
BACKLINE_MEMBERS(PerformerPointsSpawner, PointsPrefab, VerticalShift, HorizontalShift, RandomShift,
                 AnimationHorizontalShift, AnimationVerticalShift, AnimationTime);

void PerformerPointsView::Set(float points, bool isCritical) const {
    // The cast drops the fraction, so a critical 12.9 reads "12!" with the default format.
    PointsCountText->SetValue(backline::Format(isCritical ? Format : "{0}", static_cast<int>(points)));
    PointsCountText->Color = isCritical ? CriticalHitColor : NormalColor;
    Owner().SetScale(glm::vec3(isCritical ? CriticalHitSizeMultiplier : 1));
}

Tween& PerformerPointsView::Move(glm::vec2 from, glm::vec2 to, float seconds) {
    const auto place = [&rect = Owner().Require<LayoutRect>()](glm::vec2 at) { rect.SetAnchoredPosition(at); };
    return _move.To(from, to, seconds, place, Ease::OutQuart);
}

void PerformerPointsSpawner::Produce(Object& parent, float points, bool isCritical) {
    PerformerPointsView& view = _pool->Rent();
    view.Owner().SetParent(&parent);
    view.Owner().SetSiblingIndex(static_cast<int>(parent.Children().size()));
    view.Set(points, isCritical);

    Random& random = Random::Shared();
    // One sign serves both the start and the drift, so a number moves outwards on the side where
    // it starts. With a `HorizontalShift` of 20 and the other defaults, a number on the left goes
    // from -20 to between -70 and -55.
    const float side = random.Value() > 0.5f ? 1 : -1;
    const glm::vec2 start(HorizontalShift * side, VerticalShift + random.Value() * RandomShift);
    const float endX = start.x + side * AnimationHorizontalShift + random.Value() * RandomShift;
    const float endY = start.y + AnimationVerticalShift + random.Value() * RandomShift;
    view.Move(start, {endX, endY}, AnimationTime).OnComplete(Guard([this, &view] { _pool->Return(view); }));
}

} // namespace backline
