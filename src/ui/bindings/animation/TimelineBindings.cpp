#include "model/contracts/ValueTypes.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/canvas/graphics/Text.h"
#include "ui/bindings/ActionBindings.h"
#include "ui/bindings/Delay.h"

namespace backline {

class TimelineBooleanBinding : public ComponentPropertyBinding<TimelinePlayer, bool> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const bool& plays) override { plays ? Target().Play() : Target().Stop(); }
};
BACKLINE_MEMBERS(TimelineBooleanBinding);

class TimelineTriggerBinding : public ComponentTriggerBinding<TimelinePlayer> {
    BACKLINE_TYPE(OneWayBinding);

    void OnTrigger() override { Target().Play(); }
};
BACKLINE_MEMBERS(TimelineTriggerBinding);

class TimelineStopTriggerBinding : public ComponentTriggerBinding<TimelinePlayer> {
    BACKLINE_TYPE(OneWayBinding);

    void OnTrigger() override { Target().Rewind(); }
};
BACKLINE_MEMBERS(TimelineStopTriggerBinding);

/// A binding that starts its object's timeline after a delay. Only the latest start is kept.
template <class T>
class DelayedTimelineBinding : public ComponentPropertyBinding<TimelinePlayer, T> {
protected:
    void PlayAfter(double seconds) {
        RunAfter(_pending, seconds, [this] { this->Target().Play(); });
    }

    Subscription _pending;
};

/// Items that pass their position show their first picture, and then start one after another.
class TimelineDelayedIntBinding : public DelayedTimelineBinding<int> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const int& order) override {
        Target().SetTime(0);
        Target().Evaluate();
        PlayAfter(_initialDelay + _orderDelay * static_cast<float>(order));
    }

    float _initialDelay = 1;
    float _orderDelay = 1;
};
BACKLINE_MEMBERS(TimelineDelayedIntBinding, _initialDelay, _orderDelay);

class TimelineTriggerFilterBinding : public DelayedTimelineBinding<int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    TimelineTriggerFilterBinding() { SuppressFirstUpdate = true; }

    int ReactToValue = 0;
    int DelayInMilliseconds = 0;

private:
    void PropertyUpdated(const int& value) override {
        if (value == ReactToValue)
            PlayAfter(DelayInMilliseconds / 1000.0);
    }
};
BACKLINE_MEMBERS(TimelineTriggerFilterBinding, ReactToValue, DelayInMilliseconds);

/// Climbs through a range with one pass of the timeline for each step. The timeline calls `IncrementTextValue` where
/// the number changes, and `Finish` at its end.
class TimelineTextRangeBinding : public DelayedTimelineBinding<IntRange> {
    BACKLINE_TYPE(OneWayBinding);

public:
    void IncrementTextValue() {
        // A pass that was under way when the range was replaced must not count beyond it.
        _current = std::min(_current + 1, _range.Max);
        SetText();
    }

    void Finish() {
        if (_current < _range.Max)
            Target().Play();
    }

    void Check(ContentCheck& check) override {
        TargetedBinding::Check(check);
        SetText();
    }

private:
    void PropertyUpdated(const IntRange& range) override {
        _range = range;
        _current = range.Min;
        SetText();
        if (_current < range.Max)
            PlayAfter(_playDelay);
        else
            _pending.Dispose();
    }

    void SetText() { Owner().Require<Text>().SetValue(Format(_format, _current)); }

    std::string _format = "{0}";
    float _playDelay = 0;
    IntRange _range;
    int _current = 0;
};
BACKLINE_MEMBERS(TimelineTextRangeBinding, _format, _playDelay, IncrementTextValue, Finish);

/// Lets a timeline hand over to its view model, which decides when it goes on.
class PerformerUpgradeTimelineController : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<TimelinePlayer> Directer;
    Handle<ActionInvokerBinding> InvokerBinding;

    void ShowUpgrades() {
        Directer->Pause();
        ShowNextUpgrade();
    }

    void ShowNextUpgrade() { InvokerBinding->Invoke(); }
};
BACKLINE_MEMBERS(PerformerUpgradeTimelineController, Directer, InvokerBinding, ShowUpgrades, ShowNextUpgrade);

} // namespace backline
