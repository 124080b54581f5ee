#pragma once

#include "platform/canvas/controls/Selectable.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/input/Keys.h"

namespace backline {

enum class InputContent { Standard, Integer, Decimal };
BACKLINE_ENUM(InputContent, Standard, Integer, Decimal)

/// One line that the player can edit. Editing ends with Enter, Escape, Tab or a touch elsewhere.
class InputField : public Selectable {
    BACKLINE_TYPE(Selectable);

public:
    InputField() { PressedScale = 1; }

    /// Raised for every change, whoever made it.
    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;
    /// Follows `OnEndEdit` when Enter ended the editing.
    Event<std::string> OnSubmit;
    /// Which characters the player can type.
    InputContent Content = InputContent::Standard;
    /// 0 is no limit.
    int CharacterLimit = 0;

    const std::string& Value() const { return _value; }
    void SetValue(std::string_view value);
    void SetValueWithoutNotify(std::string_view value);

    /// Begins editing, with everything selected.
    void Focus();
    void EndEdit();

    void OnPointerDown(const PointerEvent& event) override;
    void DrawOverlay(Painter& painter) override;

protected:
    void OnCreate() override { Show(); }
    void OnDisable() override;

private:
    void Press(Key key);
    void PressShortcut(Key key);
    /// Replaces the selection with what may be typed of `text`.
    void Insert(std::string_view text);
    void MoveCaret(std::size_t byte, bool extendSelection);
    std::pair<std::size_t, std::size_t> Selection() const { return std::minmax(_caret, _selectionStart); }
    void Show();

    std::string _value;
    Handle<Text> _label;
    Handle<Object> _placeholder;
    Handle<Object> _focusLook;
    backline::Color _caretColor;

    bool _focused = false;
    Lifetime _whileFocused;
    std::size_t _caret = 0;
    std::size_t _selectionStart = 0;
    double _caretMovedAt = 0;
};

} // namespace backline
