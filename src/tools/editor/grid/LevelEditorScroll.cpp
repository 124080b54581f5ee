/*
 * Dragging the bar moves the caret to the same share of the clip, and a caret that moves by other
 * means redraws the bar.
 */
#include "platform/canvas/controls/Slider.h"
#include "tools/editor/EditorPanel.h"
#include "tools/editor/TempoHelpers.h"

namespace backline::editor {

/// Ties the scroll bar on its object to the caret.
class LevelEditorScroll : public EditorPanel {
    BACKLINE_TYPE(EditorPanel);

    void Wire() override {
        _scrollbar = Owner().Require<Scrollbar>();
        Own(_scrollbar->OnValueChanged.Subscribe(
            [this](float value) { _data->State.MoveCaret(_data->State.ClipLength() * value); }));
        Own(_data->OnTrackPositionChange().Subscribe([this](float) { Redraw(); }));
    }

    void Redraw() override {
        // As a float, so that the divisions keep their fractions: with 20 rows shown of 400 pieces
        // and the caret on piece 100, the size is 0.05 and the value 0.25.
        const auto pieceCount = static_cast<float>(TempoHelpers::TotalPieceCount(*_data));
        _scrollbar->SetSize(static_cast<float>(_data->DisplaySettings.RowsToShow()) / pieceCount);
        // A notification would run the handler from Wire and move the caret again.
        _scrollbar->SetValueWithoutNotify(static_cast<float>(TempoHelpers::CurrentPieceIndex(*_data)) / pieceCount);
    }

    Handle<Scrollbar> _scrollbar;
};
BACKLINE_MEMBERS(LevelEditorScroll);

} // namespace backline::editor
