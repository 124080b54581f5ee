/*
 * Raises the click event, and lets a toggle flip its state and its two looks on each of its own
 * clicks.
 */
#include "platform/canvas/controls/Button.h"

namespace backline {

BACKLINE_MEMBERS(Button, OnClick, Escape, Click);
BACKLINE_MEMBERS(Toggle, OnValueChanged, IsOn, SetIsOn, _onLook, _offLook);

void Button::Click() {
    if (Responds())
        OnClick.Invoke();
}

Toggle::Toggle() {
    Own(OnClick.Subscribe([this] { SetIsOn(!_isOn); }));
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn)
        return;
    // State and looks change first, so listeners find them current.
    SetIsOnWithoutNotify(on);
    OnValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (_onLook)
        _onLook->SetActive(on);
    if (_offLook)
        _offLook->SetActive(!on);
}

} // namespace backline
