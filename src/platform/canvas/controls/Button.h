#pragma once

#include "platform/canvas/controls/Selectable.h"

namespace backline {

class Button : public Selectable {
    BACKLINE_TYPE(Selectable);

public:
    Event<> OnClick;
    /// The Escape key presses it, when it is the topmost such button that a finger could reach somewhere on it.
    bool Escape = false;

    /// Raises `OnClick`, if it responds.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

/// A button that is on or off.
class Toggle : public Button {
    BACKLINE_TYPE(Button);

public:
    Toggle();

    /// Raised for every change, whoever made it.
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

protected:
    void OnCreate() override { SetIsOnWithoutNotify(_isOn); }

private:
    bool _isOn = false;
    Handle<Object> _onLook;
    Handle<Object> _offLook;
};

} // namespace backline
