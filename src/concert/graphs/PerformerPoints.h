#pragma once

#include "core/pools/SimplePool.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Color.h"

namespace backline {

class Text;

/// One floating number.
class PerformerPointsView : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<Text> PointsCountText;
    /// For critical points only.
    std::string Format = "{0}!";
    Color CriticalHitColor;
    Color NormalColor;
    float CriticalHitSizeMultiplier = 1.5f;

    void Set(float points, bool isCritical) const;
    Tween& Move(glm::vec2 from, glm::vec2 to, float seconds);

private:
    Tween _move;
};

/// Lets numbers drift up and away from a performer, to the left or the right. Shifts are in canvas units.
class PerformerPointsSpawner : public Component {
    BACKLINE_TYPE(Component);

public:
    std::shared_ptr<Prefab> PointsPrefab;
    float VerticalShift = 0;
    float HorizontalShift = 0;
    float RandomShift = 15;
    float AnimationHorizontalShift = 50;
    float AnimationVerticalShift = 35;
    float AnimationTime = 2;

    void Produce(Object& parent, float points, bool isCritical);

private:
    void OnCreate() override { _pool.emplace(PointsPrefab, 0, &Owner()); }

    std::optional<SimplePool<PerformerPointsView>> _pool;
};

} // namespace backline
