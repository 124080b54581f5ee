#pragma once

#include "model/commands/Notifier.h"

#include <concepts>
#include <memory>

// Whatever takes time is a command, made for one use:
//
//     MakeCmd<OpenDailyChestCmd>()
//         ->IfOk<OpenDailyChestCmd>(Guard([this](OpenDailyChestCmd& cmd) { Show(cmd.Result); }))
//         .IfFinishing(Guard([this] { HideSpinner(); }))
//         .Execute();
//
// It reports starting, then ok or error, then finishing, on the main thread.

namespace backline {

/// The answer of a `Starting` hook. `Stop` reports success without making the call.
enum class CommandProgress { Stop, Proceed };

class ICmd {
public:
    virtual ~ICmd() = default;
    virtual void Execute() = 0;
};

class CmdBase : public ICmd, public std::enable_shared_from_this<CmdBase> {
public:
    CmdBase() = default;
    CmdBase(const CmdBase&) = delete;
    CmdBase& operator=(const CmdBase&) = delete;

    /// Callbacks are registered before `Execute`: one that comes after its report never runs.
    CmdBase& IfStarting(std::function<void()> callback);
    CmdBase& IfOk(std::function<void()> callback);
    CmdBase& IfError(std::function<void(const Exception&)> callback);
    CmdBase& IfFinishing(std::function<void()> callback);

    /// Hands the callback this command, for its results.
    template <std::derived_from<CmdBase> Cmd>
    CmdBase& IfOk(std::type_identity_t<std::function<void(Cmd&)>> callback) {
        return IfOk([&cmd = dynamic_cast<Cmd&>(*this), callback = std::move(callback)] { callback(cmd); });
    }
    template <std::derived_from<CmdBase> Cmd>
    CmdBase& IfFinishing(std::type_identity_t<std::function<void(Cmd&)>> callback) {
        return IfFinishing([&cmd = dynamic_cast<Cmd&>(*this), callback = std::move(callback)] { callback(cmd); });
    }

    /// The player is not told when the call fails.
    CmdBase& MuteErrors();
    bool ErrorsAreMuted() const { return _errorsAreMuted; }

    void Execute() override {}
    /// For the game-command queue: a queued command's turn has come.
    virtual void ExecuteImmediately() {}

protected:
    /// Reports ok, then finishing.
    void Succeed();
    /// Reports the error, then finishing.
    void Fail(const Exception& error);
    void Fail(const std::string& message) { Fail(Exception(message)); }

    /// Wraps a later step of this command. The step keeps the command alive, so it may capture `this`; if it throws,
    /// the command fails, so that nobody waits for ever.
    template <class Callback>
    auto Step(Callback callback) {
        return [self = shared_from_this(), callback = std::move(callback)]<class... Args>(
                   Args&&... arguments) -> std::enable_if_t<std::is_invocable_v<const Callback&, Args...>> {
            try {
                callback(std::forward<Args>(arguments)...);
            } catch (const std::exception& thrown) {
                self->Abort(thrown);
            }
        };
    }

    /// A step that reports the error it is given.
    std::function<void(const Exception&)> FailStep();

    /// Executes another command as a step of this one: its error becomes this command's, its success runs `next`.
    void RunInner(const std::shared_ptr<CmdBase>& inner, std::function<void()> next);
    /// Executes another command, whose outcome becomes this command's.
    void FinishWith(const std::shared_ptr<CmdBase>& inner);

    backline::Notifier Notifier{*this};

private:
    void Abort(const std::exception& thrown);

    bool _errorsAreMuted = false;
};

using CmdPtr = std::shared_ptr<CmdBase>;

template <class Cmd, class... Args>
std::shared_ptr<Cmd> MakeCmd(Args&&... arguments) {
    return std::make_shared<Cmd>(std::forward<Args>(arguments)...);
}

/// Executes a command that nobody waits for.
template <class Cmd, class... Args>
void RunCmd(Args&&... arguments) {
    MakeCmd<Cmd>(std::forward<Args>(arguments)...)->Execute();
}

} // namespace backline
