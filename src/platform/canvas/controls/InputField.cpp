/*
 * Edits one line of UTF-8 text. Focusing captures the keyboard and subscribes to edit events and
 * finger presses until editing ends. Typed text goes to `Insert` and keys to `Press`, which
 * deletes by inserting nothing, so the player's edits all pass through one place. The selection
 * lies between `_caret` and `_selectionStart`, which are byte offsets into `_value`, and is empty
 * when they are equal. Values set by code skip the character filter and the limit.
 */
#include "platform/canvas/controls/InputField.h"

#include "platform/base/Clock.h"
#include "platform/base/Utf8.h"
#include "platform/canvas/pointer/HitTest.h"
#include "platform/input/Fingers.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"

namespace backline {
namespace {

constexpr float CaretWidth = 3;

/// The start of the next character in a direction.
std::size_t Step(std::string_view text, std::size_t byte, int direction) {
    const std::size_t end = direction < 0 ? 0 : text.size();
    // Passes over the bytes inside a character: from 3 in "aé", going left skips byte 2 and stops
    // at 1. At the text's end in that direction it stays put.
    while (byte != end) {
        byte += direction;
        if (byte == end || StartsCharacter(text[byte]))
            break;
    }
    return byte;
}

bool Allows(InputContent content, char byte) {
    // The cast keeps bytes above 127 from comparing as negative where `char` is signed; without
    // it, accented letters would be refused along with control characters.
    if (content == InputContent::Standard)
        return static_cast<unsigned char>(byte) >= ' ';
    return (byte >= '0' && byte <= '9') || byte == '-' || (byte == '.' && content == InputContent::Decimal);
}

} // namespace

BACKLINE_MEMBERS(InputField, OnValueChanged, OnEndEdit, OnSubmit, Content, CharacterLimit, Value, SetValue, Focus,
                 _label, _placeholder, _focusLook, _caretColor);

void InputField::SetValue(std::string_view value) {
    if (value == _value)
        return;
    SetValueWithoutNotify(value);
    OnValueChanged.Invoke(std::string(_value));
}

void InputField::SetValueWithoutNotify(std::string_view value) {
    if (value == _value)
        return;
    _value = value;
    // The old offsets may lie beyond the end of the new value.
    MoveCaret(_value.size(), false);
    Show();
}

void InputField::Show() {
    if (_label) {
        _label->SetRichText(false);
        _label->SetValue(_value);
    }
    if (_placeholder)
        _placeholder->SetActive(_value.empty());
    if (_focusLook)
        _focusLook->SetActive(_focused);
}

void InputField::Focus() {
    if (!Responds() || std::exchange(_focused, true))
        return;
    Keys::SetCaptured(true);
    MoveCaret(_value.size(), false);
    // Selects everything, as `MoveCaret` has just put both ends at the end of the text.
    _selectionStart = 0;
    _whileFocused += Input::Edited().Subscribe([this](const InputEvent& event) {
        if (const auto* typed = std::get_if<TextEvent>(&event))
            Insert(typed->Text);
        else
            Press(std::get<KeyEvent>(event).Code);
    });
    _whileFocused += Fingers::OnFingerDown().Subscribe([this](const Finger& finger) {
        if (const Object* hit = HitTest(finger.StartScreenPosition); !hit || !hit->IsWithin(Owner()))
            EndEdit();
    });
    Show();
}

void InputField::EndEdit() {
    // Clearing the flag first makes a repeated or nested call return at once, as when an
    // `OnEndEdit` listener disables the field.
    if (!std::exchange(_focused, false))
        return;
    Keys::SetCaptured(false);
    _whileFocused.Clear();
    Show();
    OnEndEdit.Invoke(std::string(_value));
}

void InputField::OnDisable() {
    Base::OnDisable();
    EndEdit();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    // The first touch only focuses, which selects everything; later ones place the caret.
    if (!_focused)
        return Focus();
    if (const auto local = _label ? _label->Layout().ScreenToLocal(event.Position) : std::nullopt)
        MoveCaret(_label->Shaped().ByteAt(_label->Layout().ContentRect(), *local), Keys::IsHeld(Key::Shift));
}

void InputField::MoveCaret(std::size_t byte, bool extendSelection) {
    _caret = std::min(byte, _value.size());
    if (!extendSelection)
        _selectionStart = _caret;
    // Restarts the blinking, so that the caret is visible right after a move.
    _caretMovedAt = Clock::Time();
}

void InputField::Insert(std::string_view text) {
    const auto [from, to] = Selection();
    std::string edited = _value.substr(0, from) + _value.substr(to);
    // Counted without the selection, whose characters make room for the new ones.
    auto characters = std::ranges::count_if(edited, StartsCharacter);
    std::size_t caret = from;
    for (const char byte : text) {
        if (!Allows(Content, byte))
            continue;
        // Tested at the first byte of a character, so none is cut in half. With a limit of 5 and 4
        // characters present, "xy" adds x and stops at y.
        if (StartsCharacter(byte) && CharacterLimit > 0 && characters++ >= CharacterLimit)
            break;
        edited.insert(caret++, 1, byte);
    }
    // When nothing typed was acceptable, the selection survives. An empty text goes on, as that is
    // how a deletion arrives.
    if (!text.empty() && caret == from)
        return;
    const bool changed = std::exchange(_value, edited) != edited;
    MoveCaret(caret, false);
    Show();
    if (changed)
        OnValueChanged.Invoke(edited);
}

void InputField::Press(Key key) {
    const bool shift = Keys::IsHeld(Key::Shift);
    const auto [from, to] = Selection();
    switch (key) {
    case Key::Enter:
        EndEdit();
        return OnSubmit.Invoke(std::string(_value));
    case Key::Escape:
    case Key::Tab:
        return EndEdit();
    case Key::Left:
        // Without Shift, a selection collapses to its near end instead of moving the caret by a
        // character.
        return MoveCaret(from == to || shift ? Step(_value, _caret, -1) : from, shift);
    case Key::Right:
        return MoveCaret(from == to || shift ? Step(_value, _caret, 1) : to, shift);
    case Key::Home:
        return MoveCaret(0, shift);
    case Key::End:
        return MoveCaret(_value.size(), shift);
    case Key::Backspace:
    case Key::Delete:
        // With nothing selected, the neighbouring character is selected first, so that the empty
        // insertion removes it.
        if (from == to)
            MoveCaret(Step(_value, _caret, key == Key::Delete ? 1 : -1), true);
        return Insert("");
    default:
        if (Keys::IsHeld(Key::Control))
            PressShortcut(key);
    }
}

void InputField::PressShortcut(Key key) {
    const auto [from, to] = Selection();
    if (key == Key::A) {
        _selectionStart = 0;
        MoveCaret(_value.size(), true);
    } else if (key == Key::V) {
        if (const std::string pasted = Clipboard::Text(); !pasted.empty())
            Insert(pasted);
    } else if ((key == Key::C || key == Key::X) && from != to) {
        Clipboard::SetText(_value.substr(from, to - from));
        if (key == Key::X)
            Insert("");
    }
}

void InputField::DrawOverlay(Painter& painter) {
    if (!_focused || !_label)
        return;
    const Painter::Scope scope(painter);
    painter.SetTransform(_label->Owner().WorldMatrix());
    const Rect box = _label->Layout().ContentRect();
    const auto [from, to] = Selection();
    const Rect start = _label->Shaped().CaretAt(box, from);
    // Shown for the first half of each second since the caret last moved.
    if (from != to)
        painter.DrawRect({start.Min, _label->Shaped().CaretAt(box, to).Max}, _caretColor.WithAlpha(0.3f));
    else if (std::fmod(Clock::Time() - _caretMovedAt, 1.0) < 0.5)
        painter.DrawRect({start.Min, start.Max + glm::vec2(CaretWidth, 0)}, _caretColor);
}

} // namespace backline
