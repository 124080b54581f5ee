#pragma once

#include "platform/base/Json.h"

namespace backline {

/// The envelope of every answer: data with code 200, the three error members otherwise.
struct BackendReply {
    int Code = 0;
    std::string Status;
    RawJson Data;
    std::optional<std::string> Error;
    std::optional<int> ErrorCode;
    std::optional<std::string> ErrorMessage;

    void MapJson(JsonMap& json) {
        json("code", Code)("status", Status)("data", Data);
        json("error", Error)("errorCode", ErrorCode)("errorMessage", ErrorMessage);
    }
};

} // namespace backline
