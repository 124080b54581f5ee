#pragma once

#include "platform/scene/Component.h"
#include "platform/sdk/debug/DebugOptions.h"

namespace backline {

class Button;
class Dropdown;
class InputField;
class Slider;
class Text;
class Toggle;

/// One row of the debug panel. It drives those of its controls that its template has.
class DebugOptionEditor : public Component {
    BACKLINE_TYPE(Component);

public:
    void Edit(DebugOption option);

private:
    /// The game may change a value while the panel shows it.
    void Update() override;
    void ShowValue();
    /// A text that is no value is dropped, and the controls go back to the last one.
    void Store(std::string_view value);

    Handle<Text> _label;
    Handle<Button> _button;
    Handle<Toggle> _toggle;
    Handle<InputField> _field;
    Handle<Slider> _slider;
    Handle<Dropdown> _dropdown;
    DebugOption _option;
    std::string _shown;
};

} // namespace backline
