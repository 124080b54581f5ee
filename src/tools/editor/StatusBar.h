#pragma once

#include "platform/canvas/graphics/Text.h"

namespace backline::editor {

/// Tells the designer, and the log, what came of the last thing they asked for.
class StatusBar : public Component {
    BACKLINE_TYPE(Component);

public:
    /// For the template's flash.
    Event<> Changed;

    void Say(std::string_view message);
    void Warn(std::string_view message);

private:
    void Show(std::string_view message, bool isProblem);

    Handle<Text> _message;
    Handle<Object> _problemLook;
};

} // namespace backline::editor
