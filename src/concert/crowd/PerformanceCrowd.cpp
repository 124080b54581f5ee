/*
 * Drives a gauge that fills to either side of zero, with a knob, scrolling arrows and a reset when
 * the crowd's level changes. Values from the binding glide the three sliders, while Update scrolls
 * the arrow textures at the speed last set. A level change plays a burst and starts AnimateReset,
 * which blocks new values until EndReset has put the gauge back to zero.
 */
#include "concert/crowd/PerformanceCrowd.h"

#include "platform/base/Clock.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/reactive/Scheduler.h"
#include "platform/render/ParticleSystem.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

BACKLINE_MEMBERS(PerformanceCrowd, CrowdMeterPositive, CrowdMeterNegative, CrowdMeterKnob, CrowdMeterKnobImage,
                 CrowdMeterKnobInscreasing, CrowdMeterKnobDescreasing, MaxOutBurst, BottomedOutBurst, SpeedArrowMat1,
                 SpeedArrowMat2, SpeedArrowPositive, SpeedArrowNegative, ScrollArrowSpeedMod, NegativeFillBackground,
                 PositiveFillBackground, AbilityIcon, TransitionSpeed, Set, SetScrollArrowsSpeed, MaxBurst, BottomBurst,
                 ShowAbilityEffect, PerformancePlayingStatusUpdated);

void PerformanceCrowd::Set(float crowdMeterValue) {
    // A glide started during a reset would be cut off by EndReset, which zeroes the sliders.
    if (_isAnimating)
        return;
    // The change is measured from where the knob is now, which may be in mid-glide, and not from
    // the last value given. A difference below 0.005 counts as standing still: the arrows hide and
    // the knob keeps its sprite.
    const float change = crowdMeterValue - CrowdMeterKnob->Value();
    if (std::abs(change) < 0.005f) {
        ShowArrows(false, false);
    } else {
        ShowKnob(change > 0);
        ShowArrows(change > 0, change < 0);
    }

    _sliders.Restart();
    const auto glide = [this](const Handle<Slider>& slider, float target) {
        // The setter holds a reference to the handle for as long as the glide runs, so glide has
        // to be given member handles and not temporaries.
        _sliders.With(
            slider->Value(), target, TransitionSpeed, [&slider](float now) { slider->SetValue(now); }, Ease::Linear);
    };
    glide(CrowdMeterPositive, crowdMeterValue);
    // The negative side fills by the opposite sign. A value of -0.4 sends 0.4 here and -0.4 to the
    // other two sliders.
    glide(CrowdMeterNegative, -crowdMeterValue);
    glide(CrowdMeterKnob, crowdMeterValue);
}

void PerformanceCrowd::Update() {
    // SetScrollArrowsSpeed makes the speed zero or negative, so the offset falls and needs
    // wrapping at the lower end alone. An offset of -1.02 becomes -0.02, and the second material
    // stays one whole texture ahead.
    _previousMatOffset += _arrowSpeed * ScrollArrowSpeedMod * Clock::DeltaTime();
    if (_previousMatOffset < -1)
        _previousMatOffset += 1;
    SpeedArrowMat1->TextureOffset = {_previousMatOffset, 0};
    SpeedArrowMat2->TextureOffset = {_previousMatOffset + 1, 0};
}

void PerformanceCrowd::MaxBurst() {
    MaxOutBurst->Play();
}

void PerformanceCrowd::BottomBurst() {
    BottomedOutBurst->Play();
}

void PerformanceCrowd::AnimateReset(float duration, bool isPositive) {
    // For a duration of 2 seconds, the knob shrinks during the first 0.5 while the fill fades for
    // the full 2. EndReset then grows the knob back over another 0.5, with new values already
    // accepted.
    const float knobSeconds = duration * 0.25f;
    _isAnimating = true;
    ScaleKnobTo(0, knobSeconds);
    ShowKnob(isPositive);
    const auto& fill = isPositive ? PositiveFillBackground : NegativeFillBackground;
    // The lambda refers to the member handle chosen above, which outlives this call. The fill ends
    // fully transparent, and EndReset makes it opaque again.
    _reset.To(fill->Color, Color::White().WithAlpha(0), duration, [&fill](Color color) { fill->Color = color; })
        .OnComplete([this, knobSeconds] { EndReset(knobSeconds); });
}

void PerformanceCrowd::EndReset(float knobSeconds) {
    // The glides have to end before the zeros are written, or one still running would overwrite
    // them.
    _sliders.Kill();
    for (const auto& slider : {CrowdMeterPositive, CrowdMeterNegative, CrowdMeterKnob})
        slider->SetValue(0);
    PositiveFillBackground->Color = Color::White();
    NegativeFillBackground->Color = Color::White();
    ScaleKnobTo(1, knobSeconds);
    _isAnimating = false;
}

void PerformanceCrowd::ShowAbilityEffect(float duration) {
    AbilityIcon->SetActive(true);
    _abilityTimer = Scheduler::Timer(duration, [this] { AbilityIcon->SetActive(false); });
}

void PerformanceCrowd::PerformancePlayingStatusUpdated(bool isPlaying) {
    // Starting needs no change. Stopping puts the gauge in its neutral look, with the rising knob
    // and no arrows.
    if (isPlaying)
        return;
    ShowKnob(true);
    ShowArrows(false, false);
}

void PerformanceCrowd::ScaleKnobTo(float scale, float seconds) {
    // Starting from the present scale lets a shrink that is cut short turn into growth without a
    // jump.
    _knobScale.To(CrowdMeterKnobImage->Owner().Scale(), glm::vec3(scale), seconds,
                  [this](glm::vec3 now) { CrowdMeterKnobImage->Owner().SetScale(now); });
}

void PerformanceCrowd::ShowKnob(bool isRising) const {
    CrowdMeterKnobImage->SetSprite(isRising ? CrowdMeterKnobInscreasing : CrowdMeterKnobDescreasing);
}

void PerformanceCrowd::ShowArrows(bool positive, bool negative) const {
    SpeedArrowPositive->SetActive(positive);
    SpeedArrowNegative->SetActive(negative);
}

/// Its own path names the gauge's value.
class PerformanceCrowdBinding : public ComponentPropertyBinding<PerformanceCrowd, float> {
    BACKLINE_TYPE(OneWayBinding);

public:
    std::string PerformanceIsPlayingPath;
    std::string CrowdMeterSpeedPath;
    std::string CrowdMeterLevelUpPath;
    std::string CrowdMeterLevelDownPath;
    std::string CrowdMeterSwitchDelayPath;

    void Bind(BindingSet& set) override {
        // The delay is stored when it arrives and read when a level trigger fires, so it is
        // subscribed ahead of the triggers. Until a value comes it is 0.
        set.OneWay<float>(Wrap(CrowdMeterSwitchDelayPath), [this](float seconds) { _switchDelay = seconds; });
        set.Trigger(Wrap(CrowdMeterLevelUpPath), [this] { CrowdMeterLevelUp(); });
        set.Trigger(Wrap(CrowdMeterLevelDownPath), [this] { CrowdMeterLevelDown(); });
        set.OneWay<float>(Wrap(CrowdMeterSpeedPath), [this](float speed) { Target().SetScrollArrowsSpeed(speed); });
        set.OneWay<bool>(Wrap(PerformanceIsPlayingPath),
                         [this](bool isPlaying) { Target().PerformancePlayingStatusUpdated(isPlaying); });
        PropertyBinding::Bind(set);
    }

private:
    void PropertyUpdated(const float& value) override { Target().Set(value); }

    void CrowdMeterLevelUp() {
        // The burst plays at once, and the reset behind it takes the switch delay as its full
        // length.
        Target().MaxBurst();
        Target().AnimateReset(_switchDelay, true);
    }

    void CrowdMeterLevelDown() {
        Target().BottomBurst();
        Target().AnimateReset(_switchDelay, false);
    }

    float _switchDelay = 0;
};
BACKLINE_MEMBERS(PerformanceCrowdBinding, PerformanceIsPlayingPath, CrowdMeterSpeedPath, CrowdMeterLevelUpPath,
                 CrowdMeterLevelDownPath, CrowdMeterSwitchDelayPath);

} // namespace backline
