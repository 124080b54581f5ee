#pragma once

#include <algorithm>

namespace backline {

enum class FadeCurve { Linear, Exp3 };

/// How long an action on a sound takes, and the shape of its gain meanwhile.
struct Fade {
    int Milliseconds = 0;
    FadeCurve Curve = FadeCurve::Linear;
};

/// A gain on its way to a target.
class Fader {
public:
    explicit Fader(float gain = 1) : _from(gain), _to(gain) {}

    void FadeTo(float target, Fade fade) {
        _from = Gain();
        _to = target;
        _fade = fade;
        _elapsed = 0;
    }

    void Advance(float seconds) { _elapsed += seconds * 1000; }
    float Target() const { return _to; }
    float MillisecondsLeft() const { return std::max(0.0f, static_cast<float>(_fade.Milliseconds) - _elapsed); }
    bool IsDone() const { return MillisecondsLeft() == 0; }

    float Gain() const {
        if (IsDone())
            return _to;
        const float progress = _elapsed / static_cast<float>(_fade.Milliseconds);
        return _from + (_to - _from) * (_fade.Curve == FadeCurve::Exp3 ? progress * progress * progress : progress);
    }

private:
    float _from;
    float _to;
    Fade _fade;
    float _elapsed = 0;
};

} // namespace backline
