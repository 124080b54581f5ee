#pragma once

#include "platform/base/Log.h"

namespace backline {

/// Every button of the debug panel writes to the options object's log.
inline constexpr Logger DebugLog{"DevMenuSrOptions"};

} // namespace backline
