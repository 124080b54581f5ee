/*
 * Two panels that edit the brush data in the editor's shared state: one picks the brush, the other
 * sets its lengths in beats. Neither keeps a copy of these values, so Redraw reads them from the
 * state.
 */
#include "platform/scene/ContentCheck.h"
#include "tools/editor/EditorPanel.h"

namespace backline::editor {

/// The brushes' buttons. The selected one is not interactable, which is what gives it its look.
class ToolSelection : public EditorPanel {
    BACKLINE_TYPE(EditorPanel);

public:
    void Check(ContentCheck& check) override {
        // Wire and Redraw go through the buttons and take the tool at the same index, so a button
        // without a tool would make at() throw.
        if (_buttons.size() != _tools.size())
            check.Fail("Buttons and Tools go in pairs");
    }

private:
    void Wire() override {
        // The brush is copied into the handler at wiring, so later changes to _tools would not
        // reach the buttons.
        for (std::size_t i = 0; i < _buttons.size(); ++i)
            Own(_buttons[i]->OnClick.Subscribe([this, brush = _tools.at(i)] { SetGesture(brush); }));
    }

    void Redraw() override {
        for (std::size_t i = 0; i < _buttons.size(); ++i)
            _buttons[i]->SetInteractable(_tools.at(i) != _data->State.BrushData.SelectedBrush);
    }

    void SetGesture(Brush brush) {
        _data->State.BrushData.SelectedBrush = brush;
        _data->RegisterChange();
    }

    std::vector<Handle<Button>> _buttons;
    std::vector<Brush> _tools;
};
BACKLINE_MEMBERS(ToolSelection, _buttons, _tools);

/// How many beats a copy takes and an area erase clears.
class ToolSettingsController : public EditorPanel {
    BACKLINE_TYPE(EditorPanel);

    static constexpr int MostBeats = 1000;

    void Wire() override {
        WireInteger(*_copyBeats, 1, MostBeats, [this](int beats) { _data->State.BrushData.CopyBeats = beats; });
        WireInteger(*_eraseBeats, 1, MostBeats, [this](int beats) { _data->State.BrushData.EraseBeats = beats; });
    }

    void Redraw() override {
        const BrushData& brush = _data->State.BrushData;
        _copyBeats->SetValueWithoutNotify(std::to_string(brush.CopyBeats));
        _eraseBeats->SetValueWithoutNotify(std::to_string(brush.EraseBeats));
        // No buffer leaves the text blank, while a buffer without items reads "0 copied".
        _copied->SetValue(brush.CopyBuffer ? fmt::format("{} copied", brush.CopyBuffer->Items.size()) : "");
    }

    Handle<InputField> _copyBeats;
    Handle<InputField> _eraseBeats;
    Handle<Text> _copied;
};
BACKLINE_MEMBERS(ToolSettingsController, _copyBeats, _eraseBeats, _copied);

} // namespace backline::editor
