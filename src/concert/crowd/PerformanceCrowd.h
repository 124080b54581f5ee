#pragma once

#include "platform/animation/Tween.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace backline {

class Graphic;
class Image;
class ParticleSystem;
class Slider;

/// The two-sided crowd gauge of the graph-matching mode, with arrows that show how fast it moves.
class PerformanceCrowd : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<Slider> CrowdMeterPositive;
    Handle<Slider> CrowdMeterNegative;
    Handle<Slider> CrowdMeterKnob;
    Handle<Image> CrowdMeterKnobImage;
    std::shared_ptr<Sprite> CrowdMeterKnobInscreasing;
    std::shared_ptr<Sprite> CrowdMeterKnobDescreasing;
    Handle<ParticleSystem> MaxOutBurst;
    Handle<ParticleSystem> BottomedOutBurst;
    std::shared_ptr<Material> SpeedArrowMat1;
    std::shared_ptr<Material> SpeedArrowMat2;
    Handle<Object> SpeedArrowPositive;
    Handle<Object> SpeedArrowNegative;
    float ScrollArrowSpeedMod = 100;
    Handle<Graphic> NegativeFillBackground;
    Handle<Graphic> PositiveFillBackground;
    Handle<Object> AbilityIcon;
    /// In seconds.
    float TransitionSpeed = 0.06f;

    /// Dropped while a reset runs.
    void Set(float crowdMeterValue);
    /// The arrows scroll the same way whatever the sign.
    void SetScrollArrowsSpeed(float changeSpeed) { _arrowSpeed = -std::abs(changeSpeed); }
    void MaxBurst();
    void BottomBurst();
    /// Fades the full side away, and starts again from the middle.
    void AnimateReset(float duration, bool isPositive);
    void ShowAbilityEffect(float duration);
    void PerformancePlayingStatusUpdated(bool isPlaying);

private:
    void Update() override;
    void EndReset(float knobSeconds);
    void ScaleKnobTo(float scale, float seconds);
    void ShowKnob(bool isRising) const;
    void ShowArrows(bool positive, bool negative) const;

    bool _isAnimating = false;
    float _arrowSpeed = 0;
    float _previousMatOffset = 0;
    Tween _sliders;
    Tween _knobScale;
    Tween _reset;
    Subscription _abilityTimer;
};

} // namespace backline
