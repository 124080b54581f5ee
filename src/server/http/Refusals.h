#pragma once

#include "platform/sdk/backend/BackendError.h"
#include "server/http/HttpLoop.h"

namespace backline::server {

inline constexpr char JsonType[] = "application/json; charset=utf-8";

/// The answer that turns a request down, in the form of a call's error.
HttpAnswer Refusal(PlayFabErrorCode code, int status, const std::string& message);

/// For a connection beyond the cap, or a file that would take it beyond.
HttpAnswer Busy();

} // namespace backline::server
