/*
 * Connects a panel to the level's data: it redraws on every change and turns finished edits of
 * integer fields into setter calls.
 */
#include "tools/editor/EditorPanel.h"

#include "tools/editor/LevelEditorHelpers.h"

namespace backline::editor {

BACKLINE_MEMBERS(EditorPanel);

void EditorPanel::Initialize(std::shared_ptr<LevelEditorData> data) {
    _data = std::move(data);
    Own(_data->OnChange().Subscribe([this](Unit) { Redraw(); }));
    Wire();
}

void EditorPanel::WireInteger(InputField& field, int min, std::function<int()> max, std::function<void(int)> setter) {
    // `max` is asked at the end of each edit, so the limit may move with the level. Rejected text
    // announces no change, so Redraw is called here to put the old value back.
    Own(field.OnEndEdit.Subscribe([=, this](const std::string& text) {
        if (!LevelEditorHelpers::ProcessIntegerInput(*_data, setter, text, min, max()))
            Redraw();
    }));
}

void EditorPanel::WireInteger(InputField& field, int min, int max, std::function<void(int)> setter) {
    const auto fixed = [max] { return max; };
    WireInteger(field, min, fixed, std::move(setter));
}

} // namespace backline::editor
