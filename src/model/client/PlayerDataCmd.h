#pragma once

#include "model/commands/CmdBase.h"

namespace backline {

/// The base of the commands that write one key of the backend's player data, without a retry. The writes of one key
/// are sent one at a time, each once the one before it is answered, so that the backend keeps the last value written.
class PlayerDataCmd : public CmdBase {
protected:
    /// Reports starting and, when the backend has answered, the outcome. The failure's line gets the reason appended.
    void Write(const std::string& key, const std::string& value, std::string successLine, std::string failureLine);
    virtual void OnWritten() {}
};

} // namespace backline
