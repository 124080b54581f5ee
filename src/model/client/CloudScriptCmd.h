#pragma once

#include "model/commands/CmdBase.h"
#include "platform/base/Json.h"

namespace backline {

struct PlayFabError;

/// The part of `CloudScriptCmd` that does not depend on its records.
class CloudScriptCmdBase : public CmdBase {
public:
    static constexpr int DefaultRetryCount = 2;
    static constexpr double DefaultRetryDelay = 1;

    void Execute() override;

    int RetryCount = DefaultRetryCount;

protected:
    void InitRequest(std::string functionName, RawJson input);

private:
    virtual void Accept(const RawJson& output) = 0;
    void HandleError(const PlayFabError& error);

    std::string _functionName;
    RawJson _input;
    std::string _requestId;
};

/// A call of the backend's cloud script: no queue, no envelope, and no word to the player when it fails.
template <class TInput, class TOutput = RawJson>
class CloudScriptCmd : public CloudScriptCmdBase {
public:
    /// Empty when the script answered with something else.
    std::optional<TOutput> Result;

protected:
    void Init(std::string functionName, const TInput& data) { InitRequest(std::move(functionName), {ToJson(data)}); }
    virtual void OnSuccess(const std::optional<TOutput>&) {}

private:
    void Accept(const RawJson& output) final {
        Result = TryFromJson<TOutput>(output.Text);
        OnSuccess(Result);
    }
};

} // namespace backline
