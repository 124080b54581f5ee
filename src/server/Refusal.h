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

/// What a call's body, and a function's input, may hold: far beyond what the game sends, and small enough that reading
/// one costs the server a few megabytes at most, and that what the call does with its lists in line takes a moment.
inline constexpr JsonBounds SentBounds{.Values = 8 * 1024, .Items = 1024};

/// What a client sent, read within SentBounds: nothing when it is not a T, and a refusal that names the bound when it
/// is beyond them. The parser's other messages may quote the text, and with it a token, so they are not passed on.
template <class T>
std::optional<T> ReadSent(std::string_view text) {
    try {
        return FromJson<std::optional<T>>(text, SentBounds);
    } catch (const JsonTooLarge& failure) {
        throw CallRefusal(PlayFabErrorCode::InvalidParams, failure.what());
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace backline::server
