#pragma once

/// Switches that the debug menu sets.
namespace backline::DebugHelper {

/// Makes the next sale of songs fail, `Delay` seconds after its edit.
inline bool ShouldThrowError = false;
inline int Delay = 0;

} // namespace backline::DebugHelper
