#pragma once

#include "model/functions/FunctionRecords.h"
#include "platform/sdk/backend/BackendError.h"

#include <stdexcept>

namespace backline::server {

/// Thrown to turn a client call down. The call's transaction is taken back, and the message goes to the client.
class CallRefusal : public std::runtime_error {
public:
    CallRefusal(PlayFabErrorCode code, const std::string& message) : std::runtime_error(message), Code(code) {}

    PlayFabErrorCode Code;
};

/// Thrown to turn a game function down. The call itself succeeds, with this code and an unchanged player.
struct FunctionRefusal {
    FunctionCode Code;
    /// JSON text, for the refusals that carry a record.
    std::optional<std::string> Output;
};

inline void Require(bool condition, PlayFabErrorCode code, const std::string& message) {
    if (!condition)
        throw CallRefusal(code, message);
}

inline void Require(bool condition, FunctionCode code) {
    if (!condition)
        throw FunctionRefusal{code};
}

} // namespace backline::server
