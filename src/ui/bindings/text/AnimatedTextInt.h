#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Handle.h"

namespace backline {

class Text;

/// Counts a text to each new number from the number that it was last given, at first 0.
class AnimatedTextInt {
public:
    struct Settings {
        float Duration = 0.2f;
        float Delay = 0;
        /// How much the letters swell while it counts.
        float ScaleMultiplier = 1;

        void MapFields(FieldMap& fields) {
            fields("Duration", Duration)("Delay", Delay)("ScaleMultiplier", ScaleMultiplier);
        }
    };

    /// `write` puts a step's number into the text; without it, the plain digits show.
    AnimatedTextInt(Text& text, Settings settings, std::function<void(int)> write = {});
    AnimatedTextInt(const AnimatedTextInt&) = delete;

    void UpdateValue(int newValue);
    /// Without the delay.
    void StartAnimating(int newValue);

private:
    void Resize(float from, float to);

    Handle<Text> _text;
    Settings _settings;
    std::function<void(int)> _write;
    float _originalFontSize;
    int _previousValue = 0;
    Subscription _delay;
    Tween _animation;
    Tween _pulse;
};

} // namespace backline
