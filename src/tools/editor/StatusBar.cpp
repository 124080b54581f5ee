/*
 * Say and Warn both go through Show, which writes to the log and then updates the bar.
 */
#include "tools/editor/StatusBar.h"

#include "platform/base/Log.h"

namespace backline::editor {

BACKLINE_MEMBERS(StatusBar, Changed, _message, _problemLook);

void StatusBar::Say(std::string_view message) {
    Show(message, false);
}

void StatusBar::Warn(std::string_view message) {
    Show(message, true);
}

void StatusBar::Show(std::string_view message, bool isProblem) {
    Console::Write(isProblem ? LogLevel::Warn : LogLevel::Info, fmt::format("[Level Editor] {}", message));
    _message->SetValue(message);
    _problemLook->SetActive(isProblem);
    // Raised last, so that listeners find the new text and look in place.
    Changed.Invoke();
}

} // namespace backline::editor
