#pragma once

#include "platform/base/Global.h"

namespace backline {

/// Switches that the debug menu sets, for the rest of the run.
struct DebugHelper {
    static DebugHelper& Current() { return RunGlobal<DebugHelper>(); }

    /// Makes the next sale of songs fail, `Delay` seconds after its edit.
    bool ShouldThrowError = false;
    int Delay = 0;
};

} // namespace backline
