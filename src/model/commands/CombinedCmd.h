#pragma once

#include "model/commands/CmdBase.h"

#include <deque>

namespace backline {

/// Runs commands one after another, from the next frame on, and stops at the first error.
class CombinedCmd : public CmdBase {
public:
    explicit CombinedCmd(const std::vector<CmdPtr>& commands);

    /// Hears the share of the constructor's commands that is done, after each.
    CombinedCmd& ProgressCallback(std::function<void(float)> callback);
    void Append(CmdPtr command);
    void Execute() override;

private:
    void ProcessNext();

    std::deque<CmdPtr> _commandsToExecute;
    std::function<void(float)> _progressCallback;
    int _commandsCount;
    int _completedCount = 0;
};

} // namespace backline
