#pragma once

#include "model/commands/CmdBase.h"

/// Runs the game's backend functions one at a time, each from the frame after the one before it has finished. While
/// two or more are waiting, an overlay blocks the interface. For the main thread.
namespace backline::CommandsQueue {

void Enqueue(CmdPtr command);
/// Calls `visit` with each command that waits its turn, first to last.
void ForEachWaiting(const std::function<void(CmdBase&)>& visit);

} // namespace backline::CommandsQueue
