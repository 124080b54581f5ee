#pragma once

namespace backline {

/// Published on the message broker when the application goes to the background or comes back.
struct AppPause {
    bool IsPaused = false;
};

} // namespace backline
