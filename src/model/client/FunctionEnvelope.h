#pragma once

#include "platform/base/Json.h"

namespace backline {

/// What a backend function is sent.
struct ServerParams {
    std::string ClientVersion;
    RawJson Data;

    void MapJson(JsonMap& json) { json("cv", ClientVersion)("d", Data); }
};

/// What it answers.
struct ServerResult {
    static constexpr int Ok = 200;

    std::optional<int> Code;
    /// The function's output record, as JSON text.
    std::optional<std::string> Result;

    void MapJson(JsonMap& json) { json("cd", Code)("res", Result); }
};

} // namespace backline
