#pragma once

#include "model/commands/CmdBase.h"
#include "platform/base/Json.h"

#include <array>

namespace backline {

struct ExecuteFunctionResult;
struct PlayFabError;

struct EmptyInput {
    void MapJson(JsonMap&) {}
};

/// The part of `AppFunctionCmd` that does not depend on its records. A refusal is reported as an error whose message is
/// the reply's code. A transport failure is retried once, under the same request id, so that nothing is paid twice.
/// When the answers are lost, the backend may have carried the call out all the same: then it is asked the same call
/// under the same id a few times more, and its answer, which it gives as it first gave it and without acting again,
/// counts as the call's. Only when none comes is the failure reported, once the inventory has been fetched again; and a
/// call that asks the same again is the same intent, under the same id, until an answer to it has come.
class FunctionCmdBase : public CmdBase {
public:
    static constexpr int DefaultRetryCount = 1;
    static constexpr double DefaultRetryDelay = 1;
    /// The waits before each ask for a lost answer.
    static constexpr std::array LostAnswerDelays{1.0, 2.0, 4.0};
    /// The wait before a call that found no room on the backend's disk is made again, when it waits for room.
    static constexpr double NoRoomDelay = 5;

    /// Joins the `CommandsQueue`.
    void Execute() override;
    void ExecuteImmediately() final;
    /// While the call waits its turn, the player's figures have been replaced with the backend's, which hold none of
    /// its change yet: a call that showed it ahead of its turn shows it again.
    virtual void EditAgain() {}

    int RetryCount = DefaultRetryCount;

protected:
    void InitRequest(std::string functionName, std::string inputJson);
    /// For a function that only reads: it carries no request id, so that every attempt is answered afresh, and an
    /// answer that is lost is a failure like any other.
    void ChangesNothing() { _changesNothing = true; }
    /// For a call whose cost an earlier one has paid, such as a concert's result, which the backend keeps on a full
    /// disk with the room that it holds back: when even that is too little, the player is told so once, and it is made
    /// again every few seconds until it is kept.
    void WaitsForRoom() { _waitsForRoom = true; }

    /// These two run before every attempt, the retry too.
    virtual CommandProgress Starting() { return CommandProgress::Proceed; }
    virtual void BeforeSend() {}
    virtual void OnSuccess() {}
    virtual void OnError(int /*code*/) {}
    /// After the last transport failure has been reported, or before that when its answer is lost.
    virtual void UndoTransaction() {}

    virtual void Attempt();
    virtual void HandleError(const PlayFabError& error);

private:
    virtual bool HasOutput() const { return false; }
    virtual void Skip() {}
    virtual void Accept(const std::optional<std::string>& /*output*/) { OnSuccess(); }
    virtual void Refuse(int code, const std::optional<std::string>& /*output*/) { OnError(code); }

    void HandleResult(const ExecuteFunctionResult& result);
    std::string FailureText(std::string_view reason) const;
    /// What the call asks, alike for two calls that ask the same.
    std::string Intent() const;

    std::string _functionName;
    std::string _payload;
    std::string _requestId;
    std::size_t _asksForTheLostAnswer = 0;
    /// Its id is that of an earlier call that asked the same, whose answer was lost.
    bool _repeatsALostCall = false;
    bool _changesNothing = false;
    bool _waitsForRoom = false;
    bool _hasToldOfNoRoom = false;
};

/// A call of one of the game's backend functions, with its input record and, where it has them, its output records.
template <class TInput = EmptyInput, class TOutput = void, class TFailOutput = TOutput>
class AppFunctionCmd : public AppFunctionCmd<TInput> {
public:
    /// Empty until the call has succeeded.
    std::optional<TOutput> Result;
    /// What a refusal carried.
    std::optional<TFailOutput> FailResult;

protected:
    using FunctionCmdBase::OnError;
    using FunctionCmdBase::OnSuccess;

    /// Also runs for a call that `Starting` skipped, with `Result` or else a default record.
    virtual void OnSuccess(const TOutput&) { OnSuccess(); }
    virtual void OnError(int code, const std::optional<TFailOutput>&) { OnError(code); }

private:
    bool HasOutput() const final { return true; }
    void Skip() final { OnSuccess(Result.value_or(TOutput{})); }

    void Accept(const std::optional<std::string>& output) final {
        Result = FromJson<std::optional<TOutput>>(output.value_or("null"));
        if (!Result)
            Throw(ExceptionType::Format, "The backend function succeeded without its output");
        OnSuccess(*Result);
    }

    void Refuse(int code, const std::optional<std::string>& output) final {
        FailResult = TryFromJson<TFailOutput>(output.value_or("null"));
        OnError(code, FailResult);
    }
};

template <class TInput>
class AppFunctionCmd<TInput, void, void> : public FunctionCmdBase {
protected:
    /// For the constructor.
    void Init(std::string functionName, const TInput& data = {}) { InitRequest(std::move(functionName), ToJson(data)); }
};

/// A function that edits the player's data ahead of each attempt, and takes the edit back when the attempt is lost.
template <class TInput>
class GameCmd : public AppFunctionCmd<TInput> {
protected:
    virtual void PreEdit() {}
    virtual void Undo() {}

    void Attempt() override {
        PreEdit();
        FunctionCmdBase::Attempt();
    }

    void HandleError(const PlayFabError& error) override {
        Undo();
        FunctionCmdBase::HandleError(error);
    }
};

} // namespace backline
