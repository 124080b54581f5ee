/*
 * Runs a number towards each new value with one tween and, if asked, swells the letters with a
 * second. UpdateValue waits out the delay and then enters StartAnimating, which may also be called
 * directly. The callbacks hold `this`, so the object has to stay where it was built.
 */
#include "ui/bindings/text/AnimatedTextInt.h"

#include "platform/canvas/graphics/Text.h"
#include "ui/bindings/Delay.h"

namespace backline {
namespace {

constexpr float Negligible = 0.005f;
constexpr float PulseSeconds = 0.2f;

} // namespace

AnimatedTextInt::AnimatedTextInt(Text& text, Settings settings, std::function<void(int)> write)
    : _text(text), _settings(settings), _write(std::move(write)), _originalFontSize(text.Size()) {
    if (!_write)
        _write = [this](int value) { _text->SetValue(std::to_string(value)); };
}

void AnimatedTextInt::UpdateValue(int newValue) {
    const float delay = _settings.Delay >= Negligible ? _settings.Delay : 0;
    RunAfter(_delay, delay, [this, newValue] { StartAnimating(newValue); });
}

void AnimatedTextInt::StartAnimating(int newValue) {
    // The start is the last target, even if the count towards it was cut short: 0 to 100 and then
    // 40 counts from 100 down to 40.
    const int from = std::exchange(_previousValue, newValue);
    _animation.To(from, newValue, _settings.Duration, [this](int value) { _write(value); });
    if (std::abs(_settings.ScaleMultiplier - 1) <= Negligible)
        return;
    // Based on the size at construction, so repeated swells do not add up.
    Resize(_originalFontSize, _originalFontSize * _settings.ScaleMultiplier);
    _animation.OnComplete([this] { Resize(_text->Size(), _originalFontSize); });
}

void AnimatedTextInt::Resize(float from, float to) {
    // Whole sizes only: each new size is a new set of glyphs.
    _pulse.To(from, to, PulseSeconds, [this](float size) { _text->SetSize(std::round(size)); });
}

} // namespace backline
