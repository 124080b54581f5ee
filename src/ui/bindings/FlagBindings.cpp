#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Button.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

/// Raises one wired event when a flag turns true and another when it turns false again.
class BoolEventBinding : public BooleanBinding {
    BACKLINE_TYPE(BooleanBinding);

public:
    BoolEventBinding() { SuppressFirstUpdate = true; }

    bool CurrentValue = false;

protected:
    void PropertyUpdated(const bool& value) override {
        if (std::exchange(CurrentValue, value) != value)
            (value ? _trueCallback : _falseCallback).Invoke();
    }

private:
    Event<> _trueCallback;
    Event<> _falseCallback;
};
BACKLINE_MEMBERS(BoolEventBinding, _trueCallback, _falseCallback);

class EventTriggerBinding : public TriggerBinding {
    BACKLINE_TYPE(TriggerBinding);

public:
    Event<> OnTriggered;

protected:
    void OnTrigger() override { OnTriggered.Invoke(); }
};
BACKLINE_MEMBERS(EventTriggerBinding, OnTriggered);

class ButtonInteractBinding : public ComponentPropertyBinding<Selectable, bool> {
    BACKLINE_TYPE(ComponentPropertyBinding<Selectable, bool>);

protected:
    void PropertyUpdated(const bool& value) override { Target().SetInteractable(value != _inverted); }

private:
    bool _inverted = false;
};
BACKLINE_MEMBERS(ButtonInteractBinding, _inverted);

/// Escape presses the button while the flag is true.
class ButtonEscapeBinding : public ComponentPropertyBinding<Button, bool> {
    BACKLINE_TYPE(ComponentPropertyBinding<Button, bool>);

protected:
    void PropertyUpdated(const bool& value) override { Target().Escape = value; }
};
BACKLINE_MEMBERS(ButtonEscapeBinding);

/// True shows the group with the alpha that its template gives it; false shows it opaque.
class CanvasGroupAlphaBinding : public ComponentPropertyBinding<CanvasGroup, bool> {
    BACKLINE_TYPE(ComponentPropertyBinding<CanvasGroup, bool>);

public:
    bool Invert = false;

protected:
    void OnCreate() override { _targetAlpha = Target().Alpha; }
    void PropertyUpdated(const bool& value) override { Target().Alpha = value != Invert ? _targetAlpha : 1; }

private:
    float _targetAlpha = 1;
};
BACKLINE_MEMBERS(CanvasGroupAlphaBinding, Invert);

} // namespace backline
