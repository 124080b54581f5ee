#pragma once

#include "model/commands/CmdBase.h"

namespace backline {

struct PlayFabError;

/// A call of the backend's client API. It starts in the next frame and waits for no other. Passing errors are retried;
/// the one that is reported has the name of its code as its message, such as "AccountNotFound".
class PlayfabCmd : public CmdBase {
public:
    static constexpr int DefaultRetryCount = 2;
    static constexpr double DefaultRetryDelay = 1;
    static constexpr double LongRetryDelay = 5;

    void Execute() override;

    int RetryCount = DefaultRetryCount;

protected:
    /// Makes the request, for every attempt.
    virtual void Action() = 0;
    /// Hears every error before it is retried or reported.
    virtual void HandleCustomError(const PlayFabError&) {}

    /// The error callback for the request.
    std::function<void(const PlayFabError&)> ErrorHandler();

private:
    void HandleError(const PlayFabError& error);
};

} // namespace backline
