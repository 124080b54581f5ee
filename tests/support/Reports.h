#pragma once

#include "model/commands/CmdBase.h"
#include "support/Frames.h"

namespace backline {

/// What a command reports, as one line: "starting ok finishing", "starting error(1016) finishing".
class Reports {
public:
    /// Listens to the command and executes it.
    explicit Reports(const CmdPtr& command) {
        const auto note = [line = _line](const std::string& report) { *line += (line->empty() ? "" : " ") + report; };
        command->IfStarting([note] { note("starting"); })
            .IfOk([note] { note("ok"); })
            .IfError([note](const Exception& error) { note("error(" + error.Message() + ")"); })
            .IfFinishing([note] { note("finishing"); })
            .Execute();
    }

    const std::string& SoFar() const { return *_line; }

    /// Steps frames until it has finished, or a minute has passed.
    std::string WhenFinished() const {
        const bool hasFinished = StepUntil([this] { return _line->find("finishing") != std::string::npos; });
        return hasFinished ? *_line : *_line + " (never finished)";
    }

private:
    std::shared_ptr<std::string> _line = std::make_shared<std::string>();
};

inline constexpr char Succeeded[] = "starting ok finishing";

inline std::string FailedWith(const std::string& message) {
    return "starting error(" + message + ") finishing";
}

template <class Cmd, class... Args>
std::string ReportsOf(Args&&... arguments) {
    return Reports(MakeCmd<Cmd>(std::forward<Args>(arguments)...)).WhenFinished();
}

} // namespace backline
