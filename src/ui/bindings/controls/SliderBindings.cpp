/*
 * Moves sliders to bound values, directly, in a glide or step by step. The gliding bindings share
 * one tween for each slider, started by Glide and stopped by Jump. The deferred kind only stores
 * its progress until one of its methods is called, and the activator beside it picks that method
 * by comparing the last two levels. A range binding walks with a tween of its own.
 */
#include "model/contracts/ValueTypes.h"
#include "platform/animation/Tween.h"
#include "platform/canvas/controls/Slider.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

class IntSliderValueBinding : public ComponentPropertyBinding<Slider, int> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const int& value) override { Target().SetValue(static_cast<float>(value)); }
};
BACKLINE_MEMBERS(IntSliderValueBinding);

/// The value goes both ways; the bounds follow the view model where their paths are set.
class SliderBinding : public TargetedBinding<ViewBinding, Slider> {
    BACKLINE_TYPE(ViewBinding);

public:
    std::string MinValuePath;
    std::string MaxValuePath;

private:
    void Bind(BindingSet& set) override {
        // An empty path leaves that bound as the slider has it. The bounds are registered ahead of
        // the value.
        if (!MinValuePath.empty())
            set.OneWay<float>(Wrap(MinValuePath), [this](float value) { Target().SetMinValue(value); });
        if (!MaxValuePath.empty())
            set.OneWay<float>(Wrap(MaxValuePath), [this](float value) { Target().SetMaxValue(value); });
        set.TwoWay<float>(
            WrappedPath(), [this](float value) { Target().SetValue(value); }, Target().OnValueChanged);
    }
};
BACKLINE_MEMBERS(SliderBinding, MinValuePath, MaxValuePath);

/// A slider that glides. Its `Path` is taken as written, without the master paths.
class GlidingSliderBinding : public TargetedBinding<ViewBinding, Slider> {
public:
    float TransitionTime = 0.2f;

    void Bind(BindingSet& set) override {
        set.OneWay<float>(Path, [this](float progress) { SetProgress(progress); });
    }

protected:
    virtual void SetProgress(float progress) = 0;

    // Glides reuse the same tween. The reference lets the caller add a follow-up to the glide just
    // started.
    Tween& Glide(float from, float to) {
        return _glide.To(from, to, TransitionTime, [this](float value) { Target().SetValue(value); });
    }

    void Jump(float to) {
        // A glide still under way would go on writing its own values over this one.
        _glide.Kill();
        Target().SetValue(to);
    }

private:
    Tween _glide;
};

class SimpleSliderBinding : public GlidingSliderBinding {
    BACKLINE_TYPE(ViewBinding);

    void SetProgress(float progress) override {
        // A transition time of about zero sets the value at once instead of starting a tween.
        if (std::abs(TransitionTime) < 0.001f)
            Jump(progress);
        else
            Glide(Target().Value(), progress);
    }
};
BACKLINE_MEMBERS(SimpleSliderBinding, TransitionTime);

/// Remembers the progress, from 0 to 1, and moves only when it is told how.
class DeferredSliderBinding : public GlidingSliderBinding {
    BACKLINE_TYPE(ViewBinding);

public:
    void AnimateNormal() { Glide(Target().Value(), _progress); }
    // Runs out at the full end and comes in again from the empty one: at 0.8 with a new progress
    // of 0.3, the slider glides from 0.8 to 1 and then from 0 to 0.3.
    void AnimateForward() { WrapAround(1, 0); }
    void AnimateBackwards() { WrapAround(0, 1); }
    void ChangeInstantly() { Jump(_progress); }

private:
    void SetProgress(float progress) override { _progress = progress; }

    void WrapAround(float leaveAt, float returnAt) {
        // The second glide reads the progress when it begins, so a value that arrives during the
        // first is still honoured. Each of the two takes the full TransitionTime.
        Glide(Target().Value(), leaveAt).OnComplete([this, returnAt] { Glide(returnAt, _progress); });
    }

    float _progress = 0;
};
BACKLINE_MEMBERS(DeferredSliderBinding, TransitionTime, AnimateNormal, AnimateForward, AnimateBackwards,
                 ChangeInstantly);

/// Moves the deferred slider of its object on a trigger, wrapping it around when the bound level has changed.
class DeferredSliderBindingIntActivator : public ComponentPropertyBinding<DeferredSliderBinding, int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    // The level held at binding is not delivered, so both levels stay empty until the first
    // change. An Animate before that finds them equal and glides normally.
    DeferredSliderBindingIntActivator() { SuppressFirstUpdate = true; }

    std::string TriggerPropertyName;
    std::string ResetPropertyName;

    void Bind(BindingSet& set) override {
        PropertyBinding::Bind(set);
        if (!TriggerPropertyName.empty())
            set.Trigger(Wrap(TriggerPropertyName), [this] { Animate(); });
        if (!ResetPropertyName.empty())
            set.Trigger(Wrap(ResetPropertyName), [this] { SetInstantly(); });
    }

    // Does not move the slider: the next Animate jumps instead of gliding, and uses the request
    // up.
    void SetInstantly() { _resetRequested = true; }

    void Animate() {
        if (std::exchange(_resetRequested, false))
            Target().ChangeInstantly();
        else if (_previous == _current)
            Target().AnimateNormal();
        else if (_previous < _current)
            Target().AnimateForward();
        else
            Target().AnimateBackwards();
        // Marks the level as shown. After a change from 3 to 4 the first Animate wraps forward,
        // and another one without a new level glides normally. A jump settles the level too.
        _previous = _current;
    }

private:
    void PropertyUpdated(const int& level) override {
        // The first level to arrive stands for both, so it does not count as a change.
        _previous = _current.value_or(level);
        _current = level;
    }

    std::optional<int> _previous;
    std::optional<int> _current;
    bool _resetRequested = false;
};
BACKLINE_MEMBERS(DeferredSliderBindingIntActivator, TriggerPropertyName, ResetPropertyName, Animate, SetInstantly);

/// Walks the slider through a range of steps at an even pace.
class SliderIntRangeBinding : public ComponentPropertyBinding<Slider, SliderIntRange> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const SliderIntRange& range) override {
        _stepCount = static_cast<float>(range.StepCount);
        const auto from = static_cast<float>(range.MinStep);
        const auto to = static_cast<float>(range.MaxStep);
        const auto show = [this](float step) { Target().SetValue(GetStepNormalizedValue(step)); };
        // Puts the slider at the start now; otherwise it would show its old value through the play
        // delay.
        show(from);
        // A range without a distance has nothing to walk, but a walk left from the previous range
        // must still be stopped.
        if (from == to)
            _walk.Kill();
        else
            _walk.Restart().Wait(_playDelay).Then(from, to, (to - from) * _timePerStep, show, Ease::Linear);
    }

    // Turns a step into a share of the step count: step 3 of 12 gives 0.25.
    float GetStepNormalizedValue(float step) const { return InverseLerp(0, _stepCount, step); }

    float _playDelay = 0;
    float _timePerStep = 1;
    float _stepCount = 0;
    Tween _walk;
};
BACKLINE_MEMBERS(SliderIntRangeBinding, _playDelay, _timePerStep);

} // namespace backline
