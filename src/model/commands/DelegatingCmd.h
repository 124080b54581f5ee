#pragma once

#include "model/commands/CmdBase.h"

namespace backline {

/// A command whose constructor picks another to do the work, and which passes on whatever that one reports.
class DelegatingCmd : public CmdBase {
public:
    void Execute() override {
        Notifier.OnStarting();
        // Its callbacks hold this command, so this command must not go on holding it.
        std::exchange(_inner, nullptr)
            ->IfOk(Step([this] { Notifier.OnOk(); }))
            .IfError(Step([this](const Exception& error) { Notifier.OnError(error); }))
            .IfFinishing(Step([this] { Notifier.OnFinishing(); }))
            .Execute();
    }

protected:
    explicit DelegatingCmd(CmdPtr inner) : _inner(std::move(inner)) {}

private:
    CmdPtr _inner;
};

} // namespace backline
