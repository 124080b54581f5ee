#pragma once

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/InputField.h"
#include "tools/editor/LevelEditorData.h"

namespace backline::editor {

/// A part of the editor that rewrites all that it shows on every change of the data.
class EditorPanel : public Component, public ILevelEditorComponent {
    BACKLINE_TYPE(Component);

public:
    void Initialize(std::shared_ptr<LevelEditorData> data) final;

protected:
    /// Once, when the data has arrived: the time to listen to the controls.
    virtual void Wire() {}
    virtual void Redraw() = 0;

    /// Applies a field's integer, clamped, when its editing ends. Any other text gives way to the value it had.
    void WireInteger(InputField& field, int min, std::function<int()> max, std::function<void(int)> setter);
    void WireInteger(InputField& field, int min, int max, std::function<void(int)> setter);

    std::shared_ptr<LevelEditorData> _data;
};

} // namespace backline::editor
