#pragma once

#include "platform/scene/Prefab.h"

namespace backline {

class Slider;
struct PerformanceDescription;

/// One star's mark on the score bar. The slider on its object puts it in its place.
class RhythmGameStar : public Component {
    BACKLINE_TYPE(Component);

public:
    void Initialize(float normalizedValue);
    /// Once earned, it stays lit.
    void ValidateStarEarned(float normalizedValue) const;

private:
    Handle<Object> _timeLineObject;
    float _position = 0;
};

/// The score as a bar that fills up to the last star.
class RhythmGameStarProgress : public Component {
    BACKLINE_TYPE(Component);

public:
    void Initialize(const PerformanceDescription& performanceInfo);
    void SetValue(int newValue) const;

private:
    void OnDestroy() override;
    float ShareOf(int points) const;

    Handle<Slider> _scoreProgressSlider;
    std::shared_ptr<Prefab> _rhythmGameStarTemplate;
    std::vector<Handle<RhythmGameStar>> _rhythmGameStars;
    int _maxPoints = 0;
};

} // namespace backline
