/*
 * Ties one debug option to whichever controls the row has, and keeps both in step. An edit goes as
 * text through Store to the option's setter, and ShowValue then reads the getter, so the controls
 * show what the option really holds. Update polls for changes made elsewhere. Controls are written
 * without notification, because a notification would lead back into Store.
 */
#include "tools/debug/panel/DebugOptionEditor.h"

#include "platform/canvas/controls/Dropdown.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/graphics/Text.h"

namespace backline {

BACKLINE_MEMBERS(DebugOptionEditor, _label, _button, _toggle, _field, _slider, _dropdown);

// Meant for a fresh row, since each call adds its subscriptions to those already owned.
void DebugOptionEditor::Edit(DebugOption option) {
    _option = std::move(option);
    Owner().Name = _option.Name;
    _label->SetValue(_option.Name);
    // A row with a button has no value to show, so its press is wired directly and the rest is
    // skipped.
    if (_button)
        return Own(_button->OnClick.Subscribe(_option.Press));

    if (_toggle)
        Own(_toggle->OnValueChanged.Subscribe([this](bool isOn) { Store(fmt::to_string(isOn)); }));
    if (_field) {
        if (_option.Kind != DebugOptionKind::Text)
            _field->Content = _option.Kind == DebugOptionKind::Integer ? InputContent::Integer : InputContent::Decimal;
        Own(_field->OnEndEdit.Subscribe([this](const std::string& text) { Store(text); }));
    }
    if (_slider) {
        _slider->WholeNumbers = _option.Kind == DebugOptionKind::Integer;
        _slider->SetMaxValue(static_cast<float>(_option.Range->second));
        _slider->SetMinValue(static_cast<float>(_option.Range->first));
        // Subscribed after the limits are set, so a value that the new limits push along is not
        // stored as an edit.
        Own(_slider->OnValueChanged.Subscribe([this](float value) { Store(fmt::format("{:.3g}", value)); }));
    }
    if (_dropdown) {
        _dropdown->SetOptions(_option.Choices);
        Own(_dropdown->OnValueChanged.Subscribe([this](int index) { Store(_option.Choices.at(index)); }));
    }
    ShowValue();
}

void DebugOptionEditor::Update() {
    // The comparison with the last text shown means that the controls are touched only after a
    // change. An option without a getter is left alone.
    if (_option.Get && _option.Get() != _shown)
        ShowValue();
}

void DebugOptionEditor::ShowValue() {
    _shown = _option.Get();
    if (_toggle)
        _toggle->SetIsOnWithoutNotify(_shown == "true");
    if (_field)
        _field->SetValueWithoutNotify(_shown);
    // Text that is no number puts the slider at 0.
    if (_slider)
        _slider->SetValueWithoutNotify(ParseNumber<float>(_shown).value_or(0));
    if (_dropdown) {
        const auto choice = std::ranges::find(_option.Choices, _shown);
        // The position in the list is the dropdown's index: with choices A, B and C, the value C
        // gives 2. A value that is not among them gives -1.
        const auto index = choice == _option.Choices.end() ? -1 : choice - _option.Choices.begin();
        _dropdown->SetValueWithoutNotify(static_cast<int>(index));
    }
}

void DebugOptionEditor::Store(std::string_view value) {
    _option.Set(value);
    ShowValue();
}

} // namespace backline
