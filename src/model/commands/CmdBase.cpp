/*
 * Registers callbacks on the notifier and turns a command's outcome into its reports. Succeed and
 * Fail both end with the finishing report. RunInner and FinishWith chain another command through
 * them, and Abort receives what a step throws.
 */
#include "model/commands/CmdBase.h"

namespace backline {

CmdBase& CmdBase::IfStarting(std::function<void()> callback) {
    Notifier.IfStarting(std::move(callback));
    return *this;
}

CmdBase& CmdBase::IfOk(std::function<void()> callback) {
    Notifier.IfOk(std::move(callback));
    return *this;
}

CmdBase& CmdBase::IfError(std::function<void(const Exception&)> callback) {
    Notifier.IfError(std::move(callback));
    return *this;
}

CmdBase& CmdBase::IfFinishing(std::function<void()> callback) {
    Notifier.IfFinishing(std::move(callback));
    return *this;
}

CmdBase& CmdBase::MuteErrors() {
    _errorsAreMuted = true;
    return *this;
}

void CmdBase::Succeed() {
    // An ok callback may let go of the last other reference.
    const auto keepAlive = weak_from_this().lock();
    Notifier.OnOk();
    Notifier.OnFinishing();
}

void CmdBase::Fail(const Exception& error) {
    // Held until the finishing report is out, as in Succeed. Locking the weak pointer gives null,
    // not an exception, for a command that no shared pointer owns.
    const auto keepAlive = weak_from_this().lock();
    Notifier.OnError(error);
    Notifier.OnFinishing();
}

std::function<void(const Exception&)> CmdBase::FailStep() {
    return Step([this](const Exception& error) { Fail(error); });
}

void CmdBase::RunInner(const CmdPtr& inner, std::function<void()> next) {
    inner->IfOk(Step(std::move(next))).IfError(FailStep());
    // Run as a step, so that an exception from the inner Execute fails this command. It is called
    // at once, which is why capturing the reference is enough.
    Step([&inner] { inner->Execute(); })();
}

void CmdBase::FinishWith(const CmdPtr& inner) {
    RunInner(inner, [this] { Succeed(); });
}

void CmdBase::Abort(const std::exception& thrown) {
    ReportUnhandled(thrown);
    Fail(Exception::From(thrown));
}

} // namespace backline
