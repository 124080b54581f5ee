/*
 * Sets up a score bar that is full at the last star's points, with a star at each threshold.
 * Thresholds and scores both pass through `ShareOf`, so they are compared on one scale.
 * `Initialize` has to run before `SetValue`, as it sets the maximum and creates the stars.
 */
#include "concert/hud/RhythmGameStarProgress.h"

#include "model/rules/PerformanceProgressHelper.h"
#include "platform/canvas/controls/Slider.h"

namespace backline {

BACKLINE_MEMBERS(RhythmGameStar, _timeLineObject);
BACKLINE_MEMBERS(RhythmGameStarProgress, _scoreProgressSlider, _rhythmGameStarTemplate);

void RhythmGameStar::Initialize(float normalizedValue) {
    _position = normalizedValue;
    auto& slider = Owner().Require<Slider>();
    // Maps the share onto the slider's own range: 0.25 on a range from 0 to 8 gives 2.
    slider.SetValue(std::lerp(slider.MinValue(), slider.MaxValue(), normalizedValue));
    Owner().SetActive(true);
}

void RhythmGameStar::ValidateStarEarned(float normalizedValue) const {
    if (normalizedValue >= _position)
        _timeLineObject->SetActive(true);
}

void RhythmGameStarProgress::Initialize(const PerformanceDescription& performanceInfo) {
    const auto starPoints = PerformanceProgressHelper::CalculateStarPoints(performanceInfo);
    if (starPoints.empty())
        return;
    // The points have to rise for the last to be the full bar: 100, 200 and 400 put stars at 0.25,
    // 0.5 and 1.
    _maxPoints = starPoints.back();
    _scoreProgressSlider->WholeNumbers = true;
    _scoreProgressSlider->SetMinValue(0);
    _scoreProgressSlider->SetMaxValue(static_cast<float>(_maxPoints));
    _scoreProgressSlider->SetValue(0);
    for (const int points : starPoints) {
        auto& star = _rhythmGameStarTemplate->Instantiate(&Owner()).Require<RhythmGameStar>();
        star.Initialize(ShareOf(points));
        _rhythmGameStars.emplace_back(star);
    }
}

void RhythmGameStarProgress::SetValue(int newValue) const {
    _scoreProgressSlider->SetValue(static_cast<float>(newValue));
    for (const auto& star : _rhythmGameStars)
        star->ValidateStarEarned(ShareOf(newValue));
}

void RhythmGameStarProgress::OnDestroy() {
    // Empties the list before destroying anything, and skips stars that are already gone.
    for (const auto& star : std::exchange(_rhythmGameStars, {})) {
        if (star)
            star->Owner().Destroy();
    }
}

float RhythmGameStarProgress::ShareOf(int points) const {
    // Without a maximum there is nothing to divide by, and any score counts as full.
    return _maxPoints > 0 ? static_cast<float>(points) / static_cast<float>(_maxPoints) : 1;
}

} // namespace backline
