#pragma once

#include "model/commands/CmdBase.h"

namespace backline {

/// Moves to another of the backend's environments, and restarts the game in it.
class SwitchServerEnvCmd : public CmdBase {
public:
    explicit SwitchServerEnvCmd(std::string envName) : _envName(std::move(envName)) {}

    void Execute() override;

private:
    std::string _envName;
};

} // namespace backline
